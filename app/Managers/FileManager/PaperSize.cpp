#include "app/Managers/FileManager/PaperSize.h"

namespace skrim {
namespace {

/// Portrait, in the order of `PaperSize`.
constexpr QSize kPapersMm[] = {
    {0, 0},     {297, 420}, {210, 297}, {148, 210}, {105, 148}, {353, 500}, {250, 353}, {176, 250},
    {125, 176}, {105, 241}, {120, 235}, {110, 220}, {182, 257}, {197, 273}, {330, 483}, {279, 432},
    {305, 457}, {216, 279}, {216, 356}, {89, 127},  {102, 152}, {127, 178}, {152, 203},
};
static_assert(std::size(kPapersMm) == size_t(PaperSize::Inches6x8) + 1);

} // namespace

QSize getPhysicalSize(PaperSize paper, PaperOrientation orientation)
{
    if (size_t(paper) >= std::size(kPapersMm) || size_t(orientation) > size_t(PaperOrientation::Landscape))
        return {0, 0};
    const QSize portrait = kPapersMm[size_t(paper)];
    return orientation == PaperOrientation::Landscape ? portrait.transposed() : portrait;
}

QSize PDFPaperPixels(PaperSize paper, PaperOrientation orientation)
{
    return (QSizeF(getPhysicalSize(paper, orientation)) / kMillimetresPerInch * kPointsPerInch).toSize();
}

QSize paperSizeInPixels(PaperSize paper, PaperOrientation orientation, int dpi)
{
    const QSize millimetres = getPhysicalSize(paper, orientation);
    const auto pixels = [&](int length) { return int(float(double(dpi) * length / kMillimetresPerInch)); };
    return {pixels(millimetres.width()), pixels(millimetres.height())};
}

} // namespace skrim
