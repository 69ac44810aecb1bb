#pragma once

namespace skcv {

/// Which colour filter to run. Every other value leaves the image as it is.
enum class ColorMode : int {
    None = 0,
    Auto = 1,    ///< White, even paper with the colours kept.
    Default = 2, ///< Brightened only.
    Gray = 3,
    GrayPlain = 4,
    BlackWhite = 5, ///< Level in "_bw_mode_level_i_".
    BlackWhiteOtsu = 6,
    Halftone = 7,
    BlackWhiteDespeckled = 8,
    RedSeal = 9,     ///< Level in "_seal_mode_level_i_".
    BlueSeal = 11,   ///< Level in "_seal_mode_level_i_".
    Credential = 13, ///< Level in "_credential_model_level_i_".
    AncientBook = 14,
    ResumeIcon = 15,
    Cover = 16,
    RemoveLight = 17,
    NeuralAuto = 18,
    NeuralBlackWhite = 21,
};

} // namespace skcv
