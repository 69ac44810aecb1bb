#pragma once

#include <QColor>
#include <QRectF>

class QIcon;
class QPainter;

namespace skrim {

/// Every picture of the interface, with its glyph in the Material icon font.
enum class Icon : char16_t {
    None = 0,
    Blank = u' ', ///< Keeps an icon's room.

    // Getting about
    Back = 0xe5c4,          // arrow_back
    Close = 0xe5cd,         // close
    Previous = 0xe5cb,      // chevron_left
    Next = 0xe5cc,          // chevron_right
    First = 0xe5dc,         // first_page
    Last = 0xe5dd,          // last_page
    Expand = 0xe5cf,        // expand_more
    Collapse = 0xe5ce,      // expand_less
    More = 0xe5d3,          // more_horiz
    Settings = 0xe8b8,      // settings
    Help = 0xe8fd,          // help_outline
    Info = 0xe88f,          // info_outline
    Search = 0xe8b6,        // search
    OpenInBrowser = 0xe89e, // open_in_new
    Pages = 0xea19,         // menu_book
    Videos = 0xe04b,        // videocam
    Tasks = 0xf1bb,         // pending_actions
    TasksDone = 0xe862,     // assignment_turned_in
    Account = 0xe853,       // account_circle
    Messages = 0xe7f4,      // notifications
    Feedback = 0xe87f,      // feedback

    // Marks
    Warning = 0xe000,    // error
    Question = 0xe887,   // help
    Done = 0xe86c,       // check_circle
    Waiting = 0xe8b5,    // schedule
    Working = 0xe863,    // autorenew
    Cancelled = 0xe5c9,  // cancel
    Check = 0xe5ca,      // check
    CheckOn = 0xe834,    // check_box
    CheckOff = 0xe835,   // check_box_outline_blank
    CheckMixed = 0xe909, // indeterminate_check_box
    RadioOn = 0xe837,    // radio_button_checked
    RadioOff = 0xe836,   // radio_button_unchecked
    RadioMixed = 0xe15d, // remove_circle_outline
    Add = 0xe145,        // add
    Remove = 0xe15b,     // remove
    Lock = 0xe897,       // lock
    Refresh = 0xe5d5,    // refresh
    Download = 0xf090,   // download
    Upload = 0xf09b,     // upload
    Mail = 0xe0e1,       // mail_outline

    // Device and scanning
    Scan = 0xe5fa,         // document_scanner
    Camera = 0xe412,       // photo_camera
    Connected = 0xe1e0,    // usb
    Disconnected = 0xe4fa, // usb_off
    Focus = 0xe3b4,        // center_focus_strong
    Beep = 0xe050,         // volume_up
    BeepOff = 0xe04f,      // volume_off
    Exposure = 0xe3ca,     // exposure
    FlatPage = 0xe3c5,     // crop_portrait
    FacingPages = Pages,
    CombineSides = 0xe3e8,    // flip
    ManualSelection = 0xef52, // highlight_alt
    NoProcessing = 0xe14b,    // block
    Stacked = 0xe947,         // horizontal_split
    SideBySide = 0xe949,      // vertical_split
    Finger = 0xe925,          // pan_tool
    Barcode = 0xf206,         // qr_code_scanner
    Tutorial = 0xe80c,        // school

    // Lists
    Folder = 0xe2c8,       // folder_open
    Import = 0xe9a3,       // drive_folder_upload
    Rows = 0xe8ef,         // view_list
    Thumbnails = 0xe9b0,   // grid_view
    LeftPages = 0xe00d,    // align_horizontal_left
    RightPages = 0xe010,   // align_horizontal_right
    Rescan = 0xe042,       // replay
    InsertBefore = 0xe25a, // vertical_align_top
    InsertAfter = 0xe258,  // vertical_align_bottom
    Delete = 0xe92e,       // delete_outline
    Copy = 0xe14d,         // content_copy
    Save = 0xe161,         // save
    Print = 0xe8ad,        // print
    Rename = 0xe9a2,       // drive_file_rename_outline
    Sort = 0xe8d5,         // swap_vert
    Drag = 0xe945,         // drag_indicator
    BrokenImage = 0xe3ad,  // broken_image

    // Editing
    Fit = 0xea10,            // fit_screen
    OneToOne = 0xe3c2,       // crop_free
    ZoomIn = 0xe8ff,         // zoom_in
    ZoomOut = 0xe900,        // zoom_out
    Crop = 0xe3be,           // crop
    RotateLeft = 0xe419,     // rotate_left
    RotateRight = 0xe41a,    // rotate_right
    HalfTurn = 0xe863,       // autorenew
    FlipHorizontal = 0xe8d4, // swap_horiz
    FlipVertical = Sort,
    Move = 0xe89f,        // open_with
    Quality = 0xe429,     // tune
    Color = 0xe40a,       // palette
    Contrast = 0xeb37,    // contrast
    Reset = 0xf053,       // restart_alt
    Undo = 0xe166,        // undo
    Redo = 0xe15a,        // redo
    Correct = 0xe155,     // gesture
    CutEdges = 0xe14e,    // content_cut
    Standardize = 0xe85b, // aspect_ratio
    BlankPages = 0xe880,  // find_in_page
    Watermark = 0xe06b,   // branding_watermark
    FillHoles = 0xe3a2,   // blur_circular
    Size = 0xe433,        // photo_size_select_large
    EraseInk = 0xe663,    // auto_fix_high
    Preview = 0xe8f4,     // visibility
    Link = 0xe157,        // link

    // Placing
    Ruler = 0xe41c,     // straighten
    Centre = 0xe1b3,    // gps_fixed
    North = 0xf1e0,     // north
    NorthWest = 0xf1e2, // north_west
    West = 0xf1e6,      // west
    East = 0xf1df,      // east
    South = 0xf1e3,     // south
    SouthWest = 0xf1e5, // south_west
    SouthEast = 0xf1e4, // south_east

    // Export
    Pdf = 0xe415,           // picture_as_pdf
    SearchablePdf = 0xf02f, // manage_search
    Tiff = 0xe3b6,          // collections
    Image = 0xe3f4,         // image
    Word = 0xe873,          // description
    Excel = 0xe265,         // table_chart
    Text = 0xe26c,          // notes
    Ocr = 0xe262,           // text_fields
    Formula = 0xe24a,       // functions

    // Video
    Play = 0xe037,           // play_arrow
    Pause = 0xe034,          // pause
    Stop = 0xe047,           // stop
    Record = 0xe061,         // fiber_manual_record
    Microphone = 0xe029,     // mic
    MicrophoneOff = 0xe02b,  // mic_off
    FullScreen = 0xe5d0,     // fullscreen
    ExitFullScreen = 0xe5d1, // fullscreen_exit
    Pen = 0xe3c9,            // edit
    Line = 0xf108,           // horizontal_rule
    Arrow = 0xf1e1,          // north_east
    Rectangle = 0xe3c6,      // crop_square
    Pointer = 0xe569,        // near_me
    Eraser = 0xf0ff,         // cleaning_services
    Presenter = 0xeaf0,      // co_present

    // Settings
    Language = 0xe894,   // language
    Privacy = 0xe9e0,    // shield
    Frequency = 0xe90f,  // lightbulb_outline
    Resolution = 0xe024, // high_quality
    Dpi = 0xe3ea,        // grain
    Software = 0xe8d7,   // system_update_alt
    Firmware = 0xe322,   // memory
};

/// Fills the largest square in the middle of `box`. Main thread.
void paintIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& color);

/// For Qt's own widgets and menus.
QIcon makeIcon(Icon icon, const QColor& color);

} // namespace skrim
