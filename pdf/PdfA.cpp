#include "pdf/PdfA.h"

#include <lcms2.h>
#include <qpdf/QPDF.hh>

namespace skrim {
namespace {

using Object = QPDFObjectHandle;

constexpr char kColourCondition[] = "sRGB IEC61966-2.1";
constexpr double kNewestIccVersionOfPdf17 = 4.2;

std::string srgbProfile()
{
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreate_sRGBProfile(), cmsCloseProfile);
    if (!profile)
        throw std::bad_alloc();
    cmsSetProfileVersion(profile.get(), kNewestIccVersionOfPdf17);
    cmsUInt32Number size = 0;
    const bool measured = cmsSaveProfileToMem(profile.get(), nullptr, &size);
    std::string bytes(size, '\0');
    if (!measured || !cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        throw std::runtime_error("cannot make the sRGB profile");
    return bytes;
}

Object makeOutputIntent(QPDF& pdf)
{
    Object profile = pdf.newStream(srgbProfile());
    profile.getDict().replaceKey("/N", Object::newInteger(3));
    return Object::newDictionary({{"/Type", Object::newName("/OutputIntent")},
                                  {"/S", Object::newName("/GTS_PDFA1")},
                                  {"/OutputConditionIdentifier", Object::newString(kColourCondition)},
                                  {"/Info", Object::newString(kColourCondition)},
                                  {"/DestOutputProfile", profile}});
}

Object makeXmp(QPDF& pdf, const std::string& producer)
{
    Object xmp = pdf.newStream("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                               R"(
<x:xmpmeta xmlns:x="adobe:ns:meta/">
 <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about="" xmlns:pdfaid="http://www.aiim.org/pdfa/ns/id/" xmlns:pdf="http://ns.adobe.com/pdf/1.3/">
   <pdfaid:part>2</pdfaid:part>
   <pdfaid:conformance>B</pdfaid:conformance>
   <pdf:Producer>)" + producer +
                               R"(</pdf:Producer>
  </rdf:Description>
 </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)");
    xmp.getDict().replaceKey("/Type", Object::newName("/Metadata"));
    xmp.getDict().replaceKey("/Subtype", Object::newName("/XML"));
    return xmp;
}

} // namespace

void addPdfAParts(QPDF& pdf, const std::string& producer)
{
    pdf.getRoot().replaceKey("/Metadata", makeXmp(pdf, producer));
    pdf.getRoot().replaceKey("/OutputIntents", Object::newArray(std::vector{makeOutputIntent(pdf)}));
}

} // namespace skrim
