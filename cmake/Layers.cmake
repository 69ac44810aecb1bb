# Refuses a link against the direction of docs/architecture.md.

# What the targets below each folder may link: our own top-level folders, and whether Qt and its widgets.
set(_layers
    "platform: qt"
    "protocol: qt platform"
    "pdf: qt platform"
    "skcv_scan:"
    "image_service: qt platform protocol skcv_scan"
    "text_recognition_service: qt platform protocol pdf"
    "barcode_reader:"
    "SkrimDeviceHelper: qt platform protocol"
    "app/Managers: qt platform protocol pdf app/Managers app/Common"
    "app/Common: qt widgets platform protocol pdf app/Managers app/Common"
    "app: qt widgets platform protocol pdf app app/Managers app/Common")

function(_skrim_layer_of library result)
    set(layer "")
    if(library MATCHES "^Qt6::.*Widgets$")
        set(layer widgets)
    elseif(library MATCHES "^Qt6::")
        set(layer qt)
    elseif(TARGET ${library})
        get_target_property(imported ${library} IMPORTED)
        get_target_property(folder ${library} SOURCE_DIR)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        # Targets of the top folder, such as the sanitizer's defaults, belong to no layer.
        # The managers and the controls are a layer of their own below the screens.
        if(imported OR folder MATCHES "^\\.?$")
        elseif(folder MATCHES "^app/(Managers|Common)(/|$)")
            set(layer app/${CMAKE_MATCH_1})
        else()
            string(REGEX MATCH "^[^/.]*" layer ${folder})
        endif()
    endif()
    set(${result} "${layer}" PARENT_SCOPE)
endfunction()

function(skrim_check_layers directory)
    get_directory_property(children DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(child ${children})
        skrim_check_layers(${child})
    endforeach()

    cmake_path(RELATIVE_PATH directory BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    foreach(rule ${_layers})
        string(REGEX MATCHALL "[^: ]+" allowed "${rule}")
        list(GET allowed 0 ruled_folder)
        if(NOT "${folder}/" MATCHES "^${ruled_folder}/")
            continue()
        endif()
        foreach(target ${targets})
            get_target_property(libraries ${target} LINK_LIBRARIES)
            foreach(library ${libraries})
                _skrim_layer_of("${library}" layer)
                if(layer AND NOT layer IN_LIST allowed)
                    message(SEND_ERROR "${target} in ${folder}/ may not link ${library}")
                endif()
            endforeach()
        endforeach()
        return()
    endforeach()
endfunction()
