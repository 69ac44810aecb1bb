#pragma once

#include <exception>
#include <string>

namespace skcv {

inline constexpr const char* kLibraryVersion = "0.1.1";

/// The library's own error codes. All others are those of `cv::Error`.
inline constexpr int kLaserExtractError = -300;
inline constexpr int kLaserConfigInvalid = -302;
inline constexpr int kLaserConfigNotLoaded = -303;
inline constexpr int kEdgeExtractError = -304;

/// The standard text of an error code.
[[nodiscard]] std::string error_str(int code);

/// Every failure of the library. Making one writes it to the log; copying one does not.
///
/// The tags and line numbers are fixed identifiers by which a failure is known in the logs, not source positions.
class SKCV_Exception : public std::exception {
public:
    SKCV_Exception() = default;
    SKCV_Exception(int error_code, std::string description, std::string function_tag, std::string file_tag,
                   int line_tag, std::string outer_function_tag = {}, std::string outer_file_tag = {});

    /// Rebuilds `message` from the other fields and logs it.
    void formatMessage();
    [[nodiscard]] const char* what() const noexcept override { return message.c_str(); }

    std::string message;
    int code = 0;
    std::string error_text; ///< The thrower's own description; no part of `message`.
    std::string function;
    std::string file;
    int line = 0;
    std::string extern_function; ///< The entry point that converted an OpenCV error.
    std::string extern_file;
};

} // namespace skcv
