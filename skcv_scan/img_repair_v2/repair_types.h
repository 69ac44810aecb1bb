#pragma once

// The choices that callers of the page repairs make.
namespace skcv {

/// Values without a name behave like `Cot`.
enum class SKCV_FingerType {
    Default = 0,      ///< As `Cot`.
    Cot = 1,          ///< Patterned finger cots, with a mask refined by the picture.
    CotShapeMask = 2, ///< The same cots with a larger mask from geometry alone.
    RawSkin = 4,      ///< Bare fingers.
};

/// How light a border may be and still count as black. Values without a name behave like `Low`.
enum class SKCV_EdgeSensitivity {
    Auto = 0, ///< `High` on a page with very bright margins, else `Low`.
    Low = 1,
    High = 2,
};

} // namespace skcv
