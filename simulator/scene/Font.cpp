#include "simulator/scene/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <memory>
#include <stdexcept>

namespace skrim::sim {
namespace {

std::string fontFile(const std::string& name)
{
    // Fontconfig never frees its default configuration, which the leak checker would report in every test.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("no font is installed for " + name);
    return reinterpret_cast<const char*>(file);
}

} // namespace

Font::Font(const std::string& pattern, int sizePx)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType did not start");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile(pattern).c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, sizePx) != 0)
        throw std::runtime_error("cannot load the font " + pattern);

    for (unsigned character = ' '; character <= '~'; ++character) {
        if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("cannot draw the font " + pattern);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        Glyph& glyph = m_glyphs[character];
        if (bitmap.width > 0 && bitmap.rows > 0)
            glyph.coverage = cv::Mat1b(int(bitmap.rows), int(bitmap.width), bitmap.buffer, bitmap.pitch).clone();
        glyph.offset = {face->glyph->bitmap_left, -face->glyph->bitmap_top};
        glyph.advance = cvRound(double(face->glyph->advance.x) / 64);
    }
}

int Font::width(std::string_view text) const
{
    int sum = 0;
    for (const char character : text)
        sum += glyph(character).advance;
    return sum;
}

void Font::draw(cv::Mat& picture, std::string_view text, cv::Point origin, const cv::Scalar& ink) const
{
    for (const char character : text) {
        const Glyph& next = glyph(character);
        const cv::Point corner = origin + next.offset;
        const cv::Rect area = cv::Rect(corner, next.coverage.size()) & cv::Rect({}, picture.size());
        for (int y = area.y; y < area.br().y; ++y) {
            for (int x = area.x; x < area.br().x; ++x) {
                const int coverage = next.coverage(y - corner.y, x - corner.x);
                auto& pixel = picture.at<cv::Vec3b>(y, x);
                for (int c = 0; c < 3; ++c)
                    pixel[c] = uchar(pixel[c] + (int(ink[c]) - pixel[c]) * coverage / 255);
            }
        }
        origin.x += next.advance;
    }
}

void Font::drawCentred(cv::Mat& picture, std::string_view text, cv::Point baselineMiddle, const cv::Scalar& ink) const
{
    draw(picture, text, baselineMiddle - cv::Point(width(text) / 2, 0), ink);
}

} // namespace skrim::sim
