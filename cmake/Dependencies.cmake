# Libraries that several folders use. One that a single folder needs is looked up there.

find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network DBus OpenGLWidgets Multimedia
    PrintSupport Test LinguistTools)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

# OpenCV's own CMake files come only with all of its modules; we install and link single ones: OpenCV::core, …
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(module core imgproc imgcodecs photo dnn ml objdetect ximgproc)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    add_library(OpenCV::${module} UNKNOWN IMPORTED)
    set_target_properties(OpenCV::${module} PROPERTIES
        IMPORTED_LOCATION ${OPENCV_${module}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${OPENCV_INCLUDE_DIR})
    if(NOT module STREQUAL core)
        target_link_libraries(OpenCV::${module} INTERFACE OpenCV::core)
    endif()
endforeach()
if(SKRIM_SANITIZE STREQUAL thread)
    # What OpenCV needs before `main` under the sanitizer. The objects go to the link of every program that links
    # the module, however indirectly.
    add_library(tsan_opencv OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerOpenCV.cpp)
    target_include_directories(tsan_opencv SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
    target_link_libraries(OpenCV::core INTERFACE $<TARGET_OBJECTS:tsan_opencv>)
    add_library(tsan_opencv_codecs OBJECT ${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerImageCodecs.cpp)
    target_include_directories(tsan_opencv_codecs SYSTEM PRIVATE ${OPENCV_INCLUDE_DIR})
    target_link_libraries(OpenCV::imgcodecs INTERFACE $<TARGET_OBJECTS:tsan_opencv_codecs>)
endif()

pkg_check_modules(TurboJpeg REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(Exif REQUIRED IMPORTED_TARGET libexif)
pkg_check_modules(V4l2 REQUIRED IMPORTED_TARGET libv4l2)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
