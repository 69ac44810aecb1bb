#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <string>
#include <string_view>

namespace skrim::sim {

/// The printable ASCII characters of one installed font at one size. Immutable, so any thread may draw with it.
class Font {
public:
    /// `pattern` is a fontconfig name such as "Liberation Sans:bold". Throws when no font can be loaded.
    Font(const std::string& pattern, int sizePx);

    int width(std::string_view text) const;
    /// Prints on a BGR picture, starting at the left end of the baseline.
    void draw(cv::Mat& picture, std::string_view text, cv::Point origin, const cv::Scalar& ink) const;
    void drawCentred(cv::Mat& picture, std::string_view text, cv::Point baselineMiddle, const cv::Scalar& ink) const;
    /// A character's coverage, cropped to its ink.
    const cv::Mat1b& shape(char character) const { return glyph(character).coverage; }

private:
    struct Glyph {
        cv::Mat1b coverage;
        cv::Point offset;
        int advance = 0;
    };
    const Glyph& glyph(char character) const { return m_glyphs.at(static_cast<unsigned char>(character)); }

    std::array<Glyph, 128> m_glyphs;
};

} // namespace skrim::sim
