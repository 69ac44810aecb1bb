#include "skcv_scan/base/SKCV_Exception.h"

#include <glog/logging.h>
#include <opencv2/core/base.hpp>

#include <utility>

namespace skcv {
namespace {

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {cv::Error::StsOk, "No Error"},
    {cv::Error::StsBackTrace, "Backtrace"},
    {cv::Error::StsError, "Unspecified error"},
    {cv::Error::StsInternal, "Internal error"},
    {cv::Error::StsNoMem, "Insufficient memory"},
    {cv::Error::StsBadArg, "Bad argument"},
    {cv::Error::StsNoConv, "Iterations do not converge"},
    {cv::Error::StsAutoTrace, "Autotrace call"},
    {cv::Error::BadDataPtr, "Image data invaild"},
    {cv::Error::BadStep, "Image step is wrong"},
    {cv::Error::BadNumChannels, "Bad number of channels"},
    {cv::Error::BadDepth, "Input image depth is not supported by function"},
    {cv::Error::BadCOI, "Input COI is not supported"},
    {cv::Error::StsNullPtr, "Null pointer"},
    {cv::Error::StsBadSize, "Incorrect size of input array"},
    {cv::Error::StsDivByZero, "Division by zero occurred"},
    {cv::Error::StsInplaceNotSupported, "Inplace operation is not supported"},
    {cv::Error::StsObjectNotFound, "Requested object was not found"},
    {cv::Error::StsUnmatchedFormats, "Formats of input arguments do not match"},
    {cv::Error::StsBadFlag, "Bad flag (parameter or structure field)"},
    {cv::Error::StsBadPoint, "Bad parameter of type CvPoint"},
    {cv::Error::StsBadMask, "Bad type of mask argument"},
    {cv::Error::StsUnmatchedSizes, "Sizes of input arguments do not match"},
    {cv::Error::StsUnsupportedFormat, "Unsupported format or combination of formats"},
    {cv::Error::StsOutOfRange, "One of arguments' values is out of range"},
    {cv::Error::StsParseError, "Parsing error"},
    {cv::Error::StsNotImplemented, "The function/feature is not implemented"},
    {cv::Error::StsBadMemBlock, "Memory block has been corrupted"},
    {cv::Error::StsAssert, "Assertion failed"},
    {cv::Error::GpuNotSupported, "No CUDA support"},
    {cv::Error::GpuApiCallError, "Gpu API call"},
    {cv::Error::OpenGlNotSupported, "No OpenGL support"},
    {cv::Error::OpenGlApiCallError, "OpenGL API call"},
    {kLaserExtractError, "Laser extract  error"},
    {kLaserConfigInvalid, "laser cfg invalid"},
    {kLaserConfigNotLoaded, "laser config not loaded"},
    {kEdgeExtractError, "edge extract error"},
};

} // namespace

std::string error_str(int code)
{
    for (const ErrorText& known : kErrorTexts) {
        if (known.code == code)
            return known.text;
    }
    return std::string(code < 0 ? " error" : " status") + " code " + std::to_string(code);
}

SKCV_Exception::SKCV_Exception(int error_code, std::string description, std::string function_tag, std::string file_tag,
                               int line_tag, std::string outer_function_tag, std::string outer_file_tag)
    : code(error_code), error_text(std::move(description)), function(std::move(function_tag)),
      file(std::move(file_tag)), line(line_tag), extern_function(std::move(outer_function_tag)),
      extern_file(std::move(outer_file_tag))
{
    formatMessage();
}

void SKCV_Exception::formatMessage()
{
    message = std::string("SKCV(v: ") + kLibraryVersion + ")error: " + std::to_string(code) + "," + error_str(code) +
              " @ " + file + ":" + std::to_string(line);
    if (!function.empty()) {
        message += " in function " + function;
        if (!extern_function.empty())
            message += " of extern file " + extern_file + " in function " + extern_function;
    }
    message += '\n';
    LOG(ERROR) << message;
}

} // namespace skcv
