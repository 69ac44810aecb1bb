#include "pdf/PdfDocument.h"

#include "pdf/PdfA.h"

#include <QFile>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace skrim {
namespace {

using Object = QPDFObjectHandle;

constexpr char kProducer[] = "Skrim Scanner";
constexpr char kPdfVersion[] = "1.7";
constexpr qsizetype kWriteChunkBytes = 1 << 20;
/// Readers refuse or cut a page whose side is longer than this many units, the format's limit; a larger page is
/// measured in units of several points.
constexpr double kLongestSideUnits = 14400;
/// PDF/A holds no page with a side shorter than this many units; a shorter side is drawn out to it.
constexpr double kShortestSideUnitsOfPdfA = 3;

/// Gathers qpdf's many small writes. The file keeps a failure for its commit.
class FilePipeline : public Pipeline {
public:
    explicit FilePipeline(AtomicFile& file) : Pipeline("file", nullptr), file_(file) {}

    void write(const unsigned char* data, size_t length) override
    {
        pending_.append(reinterpret_cast<const char*>(data), qsizetype(length));
        if (pending_.size() >= kWriteChunkBytes)
            finish();
    }

    void finish() override
    {
        std::ignore = file_.write(pending_);
        pending_.resize(0);
    }

private:
    AtomicFile& file_;
    QByteArray pending_;
};

std::function<void(Pipeline*)> readerOfRange(const QString& path, qint64 offset, qint64 size)
{
    return [=](Pipeline* stream) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) && file.seek(offset) ? file.read(size) : QByteArray();
        if (bytes.size() != size)
            throw std::runtime_error((path + ": " + file.errorString()).toStdString());
        stream->write(bytes.constData(), size_t(size));
        stream->finish();
    };
}

bool hasPassword(const PdfOptions& options)
{
    return !options.userPassword.isEmpty() || !options.ownerPassword.isEmpty();
}

/// Without the zeros that would follow.
QByteArray number(double value, int decimals = 3)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

/// How many points a unit of the page is: 1, or the least whole number that brings its longest side within the limit.
double pointsPerUnit(QSizeF sizePt)
{
    return std::max(1.0, std::ceil(std::max(sizePt.width(), sizePt.height()) / kLongestSideUnits));
}

/// The page's media box in its units.
QSizeF sizeInUnits(QSizeF sizePt, double pointsPerUnit, bool isPdfA)
{
    const QSizeF size = sizePt / pointsPerUnit;
    if (!isPdfA)
        return size;
    return {std::max(size.width(), kShortestSideUnitsOfPdfA), std::max(size.height(), kShortestSideUnitsOfPdfA)};
}

/// The page's content is laid out in points whatever its units, and fills a side drawn out to PDF/A's least.
std::string contentOf(const PdfPage& page, QSizeF sizeInUnits)
{
    const QRectF& box = page.pictureRectPt;
    QByteArray content = "q " + number(box.width()) + " 0 0 " + number(box.height()) + ' ' + number(box.x()) + ' ' +
                         number(box.y()) + " cm /Im Do Q\n" + page.extraContent;
    if (sizeInUnits != page.sizePt) {
        content = "q " + number(sizeInUnits.width() / page.sizePt.width(), 12) + " 0 0 " +
                  number(sizeInUnits.height() / page.sizePt.height(), 12) + " 0 0 cm\n" + content + "Q\n";
    }
    return content.toStdString();
}

void encrypt(QPDFWriter& writer, const PdfOptions& options)
{
    // An empty owner password would open the document for anyone.
    const QString owner = options.ownerPassword.isEmpty() ? options.userPassword : options.ownerPassword;
    constexpr bool kAllowed = true;
    writer.setR6EncryptionParameters(options.userPassword.toUtf8().constData(), owner.toUtf8().constData(), kAllowed,
                                     kAllowed, kAllowed, kAllowed, kAllowed, kAllowed, qpdf_r3p_full,
                                     /*encrypt_metadata_aes=*/true);
}

} // namespace

PdfDocument::PdfDocument(const QString& path, PdfOptions options)
    : options_(std::move(options)), file_(path, IfExists::Replace), spool_(path, IfExists::Fail),
      status_(file_.status()), pdf_(std::make_unique<QPDF>()),
      extraResources_(std::make_unique<Object>(Object::newDictionary()))
{
    pdf_->emptyPDF();
    if (options_.pdfA && hasPassword(options_))
        status_ = Status::failure(path + ": a PDF/A document cannot have a password");
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::addResource(const std::string& category, const std::string& name, const Object& object)
{
    if (!extraResources_->hasKey(category))
        extraResources_->replaceKey(category, Object::newDictionary());
    extraResources_->getKey(category).replaceKey(name, object);
}

Object PdfDocument::colourSpaceOf(const PdfPicture& picture)
{
    if (picture.encoding == PdfPictureEncoding::CcittG4)
        return Object::newName("/DeviceGray");
    if (picture.iccProfile.isEmpty())
        return Object::newName(picture.isGrey ? "/DeviceGray" : "/DeviceRGB");

    const auto [known, isNew] = profileObjectIds_.try_emplace(picture.iccProfile);
    if (isNew) {
        Object profile = pdf_->newStream(picture.iccProfile.toStdString());
        profile.getDict().replaceKey("/N", Object::newInteger(picture.isGrey ? 1 : 3));
        known->second = profile.getObjectID();
    }
    return Object::newArray({Object::newName("/ICCBased"), pdf_->getObjectByID(known->second, 0)});
}

Object PdfDocument::makeImage(const PdfPicture& picture)
{
    const bool isG4 = picture.encoding == PdfPictureEncoding::CcittG4;
    Object image = pdf_->newStream();
    image.replaceDict(Object::newDictionary({{"/Type", Object::newName("/XObject")},
                                             {"/Subtype", Object::newName("/Image")},
                                             {"/Width", Object::newInteger(picture.sizePx.width())},
                                             {"/Height", Object::newInteger(picture.sizePx.height())},
                                             {"/BitsPerComponent", Object::newInteger(isG4 ? 1 : 8)},
                                             {"/ColorSpace", colourSpaceOf(picture)}}));
    status_ = spool_.write(picture.data);
    const qint64 offset = std::exchange(spooledBytes_, spooledBytes_ + picture.data.size());
    // K -1 is pure two-dimensional coding, which is group 4.
    const Object parameters = isG4 ? Object::newDictionary({{"/K", Object::newInteger(-1)},
                                                            {"/Columns", Object::newInteger(picture.sizePx.width())},
                                                            {"/Rows", Object::newInteger(picture.sizePx.height())}})
                                   : Object::newNull();
    image.replaceStreamData(readerOfRange(spool_.temporaryPath(), offset, picture.data.size()),
                            Object::newName(isG4 ? "/CCITTFaxDecode" : "/DCTDecode"), parameters);
    image.setFilterOnWrite(false);
    return image;
}

void PdfDocument::addPage(const PdfPage& page)
{
    if (!status_)
        return;
    Object resources = Object::newDictionary({{"/XObject", Object::newDictionary()}});
    resources.mergeResources(*extraResources_);
    resources.getKey("/XObject").replaceKey("/Im", makeImage(page.picture));

    const double unit = pointsPerUnit(page.sizePt);
    const QSizeF sizeUnits = sizeInUnits(page.sizePt, unit, options_.pdfA);
    const Object::Rectangle mediaBox(0, 0, sizeUnits.width(), sizeUnits.height());
    Object dictionary = Object::newDictionary({{"/Type", Object::newName("/Page")},
                                               {"/MediaBox", Object::newArray(mediaBox)},
                                               {"/Resources", resources},
                                               {"/Contents", pdf_->newStream(contentOf(page, sizeUnits))}});
    if (unit != 1)
        dictionary.replaceKey("/UserUnit", Object::newInteger(qint64(unit)));
    pdf_->addPage(pdf_->makeIndirectObject(dictionary), /*first=*/false);
    ++pageCount_;
}

void PdfDocument::writeOut()
{
    const Object info = Object::newDictionary({{"/Producer", Object::newString(kProducer)}});
    pdf_->getTrailer().replaceKey("/Info", pdf_->makeIndirectObject(info));
    if (options_.pdfA)
        addPdfAParts(*pdf_, kProducer);

    FilePipeline output(file_);
    QPDFWriter writer(*pdf_);
    writer.setOutputPipeline(&output);
    writer.setMinimumPDFVersion(kPdfVersion);
    writer.setNewlineBeforeEndstream(true); // As PDF/A demands.
    if (hasPassword(options_))
        encrypt(writer, options_);
    writer.write();
    // qpdf passes over a stream that it cannot get with a warning.
    if (const std::vector<QPDFExc> warnings = pdf_->getWarnings(); !warnings.empty())
        throw warnings.front();
}

Status PdfDocument::commit()
{
    if (!status_)
        return status_;
    if (pageCount_ == 0)
        return status_ = Status::failure("the document has no pages");
    try {
        writeOut();
    } catch (const std::exception& error) {
        return status_ = Status::failure(QString::fromUtf8(error.what()));
    }
    return status_ = file_.commit();
}

} // namespace skrim
