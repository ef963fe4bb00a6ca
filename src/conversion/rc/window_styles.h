// The Windows style bits and menu flags, by the names the Windows headers give
// them: the parser adds the ones the resource compiler implies, the faithful
// conversion and the application's menus read them, and the faithful
// conversion's tables of carried style words name them.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvane::rc::style {

// A style word as the Windows headers name it, and its bits: the rows of the
// tables that say which words a converted widget carries.
struct StyleWord {
    std::string_view name;
    std::uint32_t value;
};

// Window styles.
constexpr std::uint32_t kPopup = 0x80000000, kChild = 0x40000000, kVisible = 0x10000000, kDisabled = 0x08000000,
                        kBorder = 0x00800000, kDlgFrame = 0x00400000, kCaption = 0x00C00000, kVScroll = 0x00200000,
                        kHScroll = 0x00100000, kSysMenu = 0x00080000, kThickFrame = 0x00040000, kGroup = 0x00020000,
                        kTabStop = 0x00010000, kMinimizeBox = 0x00020000, kMaximizeBox = 0x00010000,
                        kClipSiblings = 0x04000000, kClipChildren = 0x02000000, kOverlapped = 0;
// Extended window styles.
constexpr std::uint32_t kExDlgModalFrame = 0x1, kExNoParentNotify = 0x4, kExStaticEdge = 0x20000, kExClientEdge = 0x200,
                        kExContextHelp = 0x400, kExWindowEdge = 0x100, kExControlParent = 0x10000;
// Dialog styles.
constexpr std::uint32_t kDs3dLook = 0x4, kDsFixedSys = 0x8, kDsModalFrame = 0x80, kDsSetFont = 0x40,
                        kDsShellFont = 0x48, kDsControl = 0x400, kDsCenter = 0x800, kDsContextHelp = 0x2000;
// Buttons.
constexpr std::uint32_t kBsTypeMask = 0xF, kBsPushButton = 0, kBsDefPushButton = 1, kBsCheckBox = 2,
                        kBsAutoCheckBox = 3, kBsRadioButton = 4, kBs3State = 5, kBsAuto3State = 6, kBsGroupBox = 7,
                        kBsUserButton = 8, kBsAutoRadioButton = 9, kBsPushBox = 0xA, kBsOwnerDraw = 0xB,
                        kBsSplitButton = 0xC, kBsDefSplitButton = 0xD, kBsCommandLink = 0xE, kBsDefCommandLink = 0xF,
                        kBsLeftText = 0x20, kBsIcon = 0x40, kBsBitmap = 0x80, kBsPushLike = 0x1000, kBsFlat = 0x8000,
                        kBsText = 0, kBsRightButton = 0x20, kBsNotify = 0x4000;
// Statics.
constexpr std::uint32_t kSsTypeMask = 0x1F, kSsLeft = 0, kSsCenter = 1, kSsRight = 2, kSsIcon = 3, kSsBlackRect = 4,
                        kSsGrayRect = 5, kSsWhiteRect = 6, kSsBlackFrame = 7, kSsGrayFrame = 8, kSsWhiteFrame = 9,
                        kSsUserItem = 0xA, kSsSimple = 0xB, kSsLeftNoWordWrap = 0xC, kSsOwnerDraw = 0xD,
                        kSsBitmap = 0xE, kSsEnhMetaFile = 0xF, kSsEtchedHorz = 0x10, kSsEtchedVert = 0x11,
                        kSsEtchedFrame = 0x12, kSsNoPrefix = 0x80, kSsCenterImage = 0x200, kSsRealSizeImage = 0x800,
                        kSsSunken = 0x1000, kSsNotify = 0x100, kSsRealSizeControl = 0x40;
// Edits.
constexpr std::uint32_t kEsLeft = 0, kEsAlignMask = 0x3, kEsCenter = 1, kEsRight = 2, kEsMultiLine = 4,
                        kEsPassword = 0x20, kEsAutoHScroll = 0x80, kEsReadOnly = 0x800, kEsAutoVScroll = 0x40,
                        kEsNoHideSel = 0x100, kEsWantReturn = 0x1000, kEsNumber = 0x2000;
// Combo boxes and list boxes.
constexpr std::uint32_t kCbsTypeMask = 0x3, kCbsSimple = 1, kCbsDropDown = 2, kCbsDropDownList = 3,
                        kCbsAutoHScroll = 0x40, kCbsHasStrings = 0x200, kCbsNoIntegralHeight = 0x400,
                        kCbsDisableNoScroll = 0x800;
constexpr std::uint32_t kLbsNotify = 0x1, kLbsSort = 0x2, kLbsMultipleSel = 0x8, kLbsNoIntegralHeight = 0x100,
                        kLbsMultiColumn = 0x200, kLbsExtendedSel = 0x800, kLbsNoSel = 0x4000, kLbsHasStrings = 0x40,
                        kLbsDisableNoScroll = 0x1000, kLbsStandard = 0xA00003;
// Scroll bars.
constexpr std::uint32_t kSbsHorz = 0, kSbsVert = 0x1, kSbsSizeBox = 0x8, kSbsSizeGrip = 0x10;
// Common controls.
constexpr std::uint32_t kTbsAutoTicks = 0x1, kTbsHorz = 0, kTbsVert = 0x2, kTbsTop = 0x4, kTbsBottom = 0,
                        kTbsLeft = 0x4, kTbsRight = 0, kTbsBoth = 0x8, kTbsNoTicks = 0x10;
constexpr std::uint32_t kUdsWrap = 0x1, kUdsSetBuddyInt = 0x2, kUdsAlignRight = 0x4, kUdsAlignLeft = 0x8,
                        kUdsAutoBuddy = 0x10, kUdsArrowKeys = 0x20;
constexpr std::uint32_t kPbsSmooth = 0x1, kPbsVertical = 0x4;
constexpr std::uint32_t kLvsTypeMask = 0x3, kLvsIcon = 0, kLvsReport = 0x1, kLvsSmallIcon = 0x2, kLvsList = 0x3,
                        kLvsSingleSel = 0x4, kLvsShowSelAlways = 0x8, kLvsNoColumnHeader = 0x4000;
constexpr std::uint32_t kTvsHasButtons = 0x1, kTvsHasLines = 0x2, kTvsLinesAtRoot = 0x4, kTvsShowSelAlways = 0x20;
constexpr std::uint32_t kDtsShortDateFormat = 0, kDtsUpDown = 0x1, kDtsShowNone = 0x2, kDtsLongDateFormat = 0x4,
                        kDtsTimeFormat = 0x9, kDtsShortDateCenturyFormat = 0xC;
// Menu items: the MENU options (INACTIVE is MF_DISABLED), MENUEX types and MENUEX states.
constexpr std::uint32_t kMfGrayed = 0x1, kMfDisabled = 0x2, kMfChecked = 0x8, kMfMenuBarBreak = 0x20,
                        kMfMenuBreak = 0x40, kMfHelp = 0x4000;
constexpr std::uint32_t kMftBitmap = 0x4, kMftMenuBarBreak = 0x20, kMftMenuBreak = 0x40, kMftOwnerDraw = 0x100,
                        kMftRadioCheck = 0x200, kMftSeparator = 0x800, kMftRightJustify = 0x4000;
constexpr std::uint32_t kMfsGrayed = 0x3, kMfsChecked = 0x8, kMfsDefault = 0x1000;

}  // namespace morvane::rc::style
