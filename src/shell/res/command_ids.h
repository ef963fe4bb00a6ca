// Every number the desktop application identifies things by: commands,
// menus, accelerators, toolbars, bitmaps, icons, dialogs, strings and window
// ids. The numbers are the program's stable identities (settings, toolbar
// states and the string table refer to them), so they live here once.
#pragma once

namespace morvane::ids {

// ---- Resources ------------------------------------------------------------

// Main menu, accelerator table, application icon and document string.
inline constexpr int kMainFrame = 128;
inline constexpr int kAboutBox = 100;  // the About dialog

// Context menus, registered by name for the customisation dialog.
inline constexpr int kPopupEdit = 119;      // Cut, Copy, Paste in the view
inline constexpr int kPopupExplorer = 174;  // the file view's item menu
inline constexpr int kMenuSorting = 173;    // the class view's sort menu
inline constexpr int kPopupOutput = 182;    // the output lists' menu ("Popup")

// Toolbar resources and their bitmaps (24-bit / 4-bit).
inline constexpr int kToolBarStandard = 129;    // high-colour standard toolbar
inline constexpr int kToolBarStandard16 = 128;  // 4-bit standard toolbar
inline constexpr int kBitmapStandard = 129;     // its eight 16 x 15 images
inline constexpr int kToolBarMenuImages = 179;  // image collection for menu items
inline constexpr int kBitmapMenuImages = 180;   // its eight images
inline constexpr int kToolBarFileView = 169;    // file view pane toolbar
inline constexpr int kBitmapFileView = 170;     // 24-bit (169 is the 4-bit one)
inline constexpr int kBitmapFileView16 = 169;
inline constexpr int kToolBarClassView = 171;  // class view pane toolbar
inline constexpr int kBitmapClassView = 172;   // 24-bit (171 is the 4-bit one)
inline constexpr int kBitmapClassView16 = 171;
inline constexpr int kToolBarProperties = 183;  // properties pane toolbar
inline constexpr int kBitmapProperties = 184;   // 24-bit (183 is the 4-bit one)
inline constexpr int kBitmapProperties16 = 183;

// Tree image lists (24-bit / 4-bit).
inline constexpr int kBitmapFileViewImages = 176;
inline constexpr int kBitmapFileViewImages16 = 175;
inline constexpr int kBitmapClassViewImages = 178;
inline constexpr int kBitmapClassViewImages16 = 177;

// Pane icons (high-colour / 4-bit).
inline constexpr int kIconFileView = 162;
inline constexpr int kIconFileView16 = 161;
inline constexpr int kIconClassView = 164;
inline constexpr int kIconClassView16 = 163;
inline constexpr int kIconOutput = 166;
inline constexpr int kIconOutput16 = 165;
inline constexpr int kIconProperties = 168;
inline constexpr int kIconProperties16 = 167;

// ---- Strings without a command ------------------------------------------

inline constexpr int kStrOleInitFailed = 100;
inline constexpr int kStrToolBarStandard = 124;   // "Standard"
inline constexpr int kStrToolBarCustomize = 125;  // "Customize..."
inline constexpr int kStrFileView = 155;
inline constexpr int kStrClassView = 156;
inline constexpr int kStrOutput = 157;
inline constexpr int kStrProperties = 158;
inline constexpr int kStrBuildTab = 300;
inline constexpr int kStrDebugTab = 301;
inline constexpr int kStrFindTab = 302;
inline constexpr int kStrExplorer = 305;           // name of context menu 174
inline constexpr int kStrEdit = 306;               // name of context menu 119
inline constexpr int kStrApplicationName = 57344;  // "Morvane", also the profile name
inline constexpr int kStrIdleMessage = 57345;      // "Ready"
inline constexpr int kStrFailedToCreateDocument = 61700;

// ---- Commands ---------------------------------------------------------------

// File menu.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;                // runs the conversion
inline constexpr int kFileFaithfulConversion = 32771;  // File > Open runs the faithful conversion
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;  // Quick Print
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kAppExit = 57665;

// Edit menu and the context menus.
inline constexpr int kEditClear = 57632;  // "&Remove" in Explorer, "&Clear" in Popup
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;

// Pane switching (F6, Shift+F6); does nothing without a splitter.
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

// View menu.
inline constexpr int kViewToolBars = 59392;  // placeholder replaced by the pane list
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewCompareWithWindows = 32772;  // the selected dialog as Windows draws it
inline constexpr int kToolBarCustomize = 126;          // opens the customisation dialog

// Help menu.
inline constexpr int kAppAbout = 57664;

// Looks (View > Application Look); the current one is m_nLook.
inline constexpr int kLookWindows2000 = 205;
inline constexpr int kLookOfficeXP = 206;
inline constexpr int kLookWindowsXP = 207;
inline constexpr int kLookOffice2003 = 208;
inline constexpr int kLookVS2005 = 209;
inline constexpr int kLookVS2008 = 210;  // the default look
inline constexpr int kLookOffice2007Blue = 215;
inline constexpr int kLookOffice2007Black = 216;
inline constexpr int kLookOffice2007Silver = 217;
inline constexpr int kLookOffice2007Aqua = 218;
inline constexpr int kLookWindows7 = 219;  // reachable only as a stored value

// File view pane (toolbar button and the "Explorer" menu).
inline constexpr int kFileViewProperties = 135;
inline constexpr int kFileViewOpen = 136;
inline constexpr int kFileViewOpenWith = 137;
inline constexpr int kFileViewCompile = 138;

// Class view pane.
inline constexpr int kClassViewNewFolder = 143;
inline constexpr int kClassViewSort = 144;  // replaced by the sort menu button
inline constexpr int kSortGroupByType = 145;
inline constexpr int kSortAlphabetic = 146;
inline constexpr int kSortByType = 147;
inline constexpr int kSortByAccess = 148;

// Properties pane toolbar.
inline constexpr int kPropertiesSortAlphabetic = 151;
inline constexpr int kProperties1 = 152;
inline constexpr int kProperties2 = 153;
inline constexpr int kPropertiesExpandAll = 154;

// Commands that only carry a picture in the menu image collection.
inline constexpr int kMenuImage131 = 131;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorizontal = 57651;
inline constexpr int kMenuImage181 = 181;

// ---- Window ids -------------------------------------------------------------

// Main frame children.
inline constexpr int kWndMenuBar = 59398;
inline constexpr int kWndToolBar = 59392;
inline constexpr int kWndStatusBar = 59393;

// Docking panes; 149 is also the output menu's "&Hide" command.
inline constexpr int kWndFileView = 133;
inline constexpr int kWndClassView = 134;
inline constexpr int kWndOutput = 149;
inline constexpr int kWndProperties = 150;
inline constexpr int kOutputHide = 149;

// User-defined toolbars: at most ten.
inline constexpr int kUserToolBarFirst = 59432;
inline constexpr int kUserToolBarLast = 59441;

// Status bar panes: the message pane, then the key-state indicators.
inline constexpr int kIndicatorMessage = 0;
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;

// Children inside the panes.
inline constexpr int kWndClassViewTree = 2;
inline constexpr int kWndFileViewTree = 4;
inline constexpr int kWndOutputTabs = 1;
inline constexpr int kWndOutputBuild = 2;
inline constexpr int kWndOutputDebug = 3;
inline constexpr int kWndOutputFind = 4;
inline constexpr int kWndPropertiesSelector = 1;
inline constexpr int kWndPropertiesGrid = 2;

// About dialog controls.
inline constexpr int kWndStatic = -1;
inline constexpr int kWndOk = 1;

}  // namespace morvane::ids
