#pragma once

#include <QString>

/// The keys of the stored settings. They are in users' files, so their spelling stays, right or wrong.
/// Those of the language, the version and the page folder are in UserDefaults.h.
namespace skrim::keys {

// Read through `SKApplication`, which supplies their defaults and rules
inline constexpr QLatin1StringView Network("Network");
inline constexpr QLatin1StringView ImageColorMode("ImageColorMode");
inline constexpr QLatin1StringView ImageProcessingMethod("ImageProcessingMethod");
inline constexpr QLatin1StringView RemoalFingerMode("RemoalFingerMode");
inline constexpr QLatin1StringView ImageCutType("ImageCutType");
inline constexpr QLatin1StringView CompositePage("CompositePage");
inline constexpr QLatin1StringView CompositeOrientation("CompositeOrientation");
inline constexpr QLatin1StringView Frequency("Frequency");
inline constexpr QLatin1StringView Resolution("Resolution");
inline constexpr QLatin1StringView CustomResolution("CustomResolution");
inline constexpr QLatin1StringView CustomResolutionSize("CustomResolutionSize");
inline constexpr QLatin1StringView DPI("DPI");
inline constexpr QLatin1StringView DPISelectIndex("DPISelectIndex");
inline constexpr QLatin1StringView ImageQuality("ImageQuality");
inline constexpr QLatin1StringView RoundedCorners("RoundedCorners");
inline constexpr QLatin1StringView MultiplePage("MultiplePage");
inline constexpr QLatin1StringView RemoveBlackEdges("RemoveBlackEdges");
inline constexpr QLatin1StringView TurnPositive("TurnPositive");
inline constexpr QLatin1StringView FlatCropParam("FlatCropParam");
inline constexpr QLatin1StringView FacingCropParam("FacingCropParam");
inline constexpr QLatin1StringView SupportPictureMode("SupportPictureMode");
inline constexpr QLatin1StringView Support1080Frame("Support1080Frame");
inline constexpr QLatin1StringView Online("Online");
inline constexpr QLatin1StringView Channel("Channel");
inline constexpr QLatin1StringView CloseMetalRender("CloseMetalRender");

// Device and live picture
inline constexpr QLatin1StringView DeviceHelperVersion("DeviceHelperVersion");
inline constexpr QLatin1StringView DeviceHelperIntallError("DeviceHelperIntallError");
inline constexpr QLatin1StringView CheckMetalGPURender("CheckMetalGPURender");
inline constexpr QLatin1StringView SupportMTL("SupportMTL");
/// The latest second, "yyyyMMddHHmmss", at which a run of still pairs began under the plain name of its second.
inline constexpr QLatin1StringView LatestStillRun("LatestStillRun");
/// Nothing in the application writes these two; a user may, to let the bus probe rescan on its own or wake a
/// suspended device to read it.
inline constexpr QLatin1StringView BusProbeAutoRefresh("BusProbeAutoRefresh");
inline constexpr QLatin1StringView BusProbeSuspended("BusProbeSuspended");

// Screens and sheets
inline constexpr QLatin1StringView CommonFont("CommonFont");
inline constexpr QLatin1StringView RemoalFingerWarning("RemoalFingerWarning");
inline constexpr QLatin1StringView OCRHistory("OCRHistory");
inline constexpr QLatin1StringView TutorialCount("TutorialCount");
inline constexpr QLatin1StringView CropTutorial("CropTutorial");
inline constexpr QLatin1StringView EdgeCuttingTutorial("EdgeCuttingTutorial");
inline constexpr QLatin1StringView CropType("CropType");
inline constexpr QLatin1StringView VideoSavePath("VideoSavePath");
inline constexpr QLatin1StringView ScreenshotsSavePath("ScreenshotsSavePath");
/// The folder of the last export or recognised document that was written, where the next save dialog starts.
inline constexpr QLatin1StringView LastExportFolder("LastExportFolder");
inline constexpr QLatin1StringView LabelColor("LabelColor");

// Web services. The password and the token are no settings: see `SecretStore`
inline constexpr QLatin1StringView WebServiceAddress("WebServiceAddress");
inline constexpr QLatin1StringView AccountServiceAddress("AccountServiceAddress");
inline constexpr QLatin1StringView WebSiteAddress("WebSiteAddress");
inline constexpr QLatin1StringView IgnoreAppVersion("IgnoreAppVersion");
inline constexpr QLatin1StringView IgnoreFWVersion("IgnoreFWVersion");
inline constexpr QLatin1StringView Username("Username");
inline constexpr QLatin1StringView SaveUser("SaveUser");
inline constexpr QLatin1StringView UserId("UserId");
inline constexpr QLatin1StringView SendMail("SendMail");
inline constexpr QLatin1StringView UserEmail("UserEmail");
inline constexpr QLatin1StringView SendMailType("SendMailType");
inline constexpr QLatin1StringView FormulaFree("FormulaFree");

} // namespace skrim::keys
