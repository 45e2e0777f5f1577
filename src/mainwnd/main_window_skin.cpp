/*
 * Applies the main window's skin in two steps. The constructor puts the drawn frame and the flat
 * menu style on the window. AttachToControls then looks up each control by id, registers the
 * controls' resize anchors from the table below and restores the stored placement. It also wraps
 * the listed buttons, statics and the first toolbar in bitmap helpers. Last, it starts an event
 * filter that gives the flat style to menus the window gets later. Ids whose widget is missing are
 * skipped for buttons and statics.
 */
#include "mainwnd/main_window_skin.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "document/config.h"
#include "mainwnd/logic/control_ids.h"
#include "mainwnd/logic/layout.h"
#include "mainwnd/main_window_placement.h"
#include "mainwnd/toolbar_images.h"
#include "ui/bc_menu_style.h"
#include "ui/resize_anchors.h"
#include "ui/skin_button.h"
#include "ui/skin_image.h"
#include "ui/static_ex.h"
#include "ui/toolbar_ex.h"
#include "ui/skin_frame.h"

namespace zv {
namespace {

// How each control follows the window: rules for a drag of the left, right, top and bottom edge.
struct AnchorRow {
  // In the rows below, 1 on the right or bottom edge stretches the control with that edge, 2 on
  // both edges of an axis moves it, and 0 leaves that edge where it was.
  int leftDrag, rightDrag, topDrag, bottomDrag;
  std::initializer_list<int> ids;
};
const AnchorRow kAnchorTable[] = {
    {0, 1, 0, 1, {IDC_EDITOR}},  // stretches right and down
    {0, 1, 0, 0, {IDC_TOOLBAR_HOLDER, IDC_SEPARATOR, IDC_TITLE_MIDDLE, IDC_POSITION_SLIDER}},  // stretches right
    {2, 2, 0, 0,
     {IDC_CLOSE, IDC_TIME_DISPLAY, IDC_MINIMIZE, IDC_SOUND_ON, IDC_SOUND_OFF, IDC_TITLE_BITMAP, IDC_TITLE_RIGHT_EDGE,
      IDC_TITLE_UNDER_CLOSE, IDC_VOLUME_SLIDER}},                                 // moves right
    {0, 1, 2, 2, {IDC_STATUS_BOTTOM_LINE, IDC_STATUS_UPPER_LINE}},               // stretches right, moves down
    {0, 0, 2, 2, {IDC_STATUS_LEFT, IDC_STATUS_RIGHT, IDC_POSITION_LABEL, IDC_SECOND_LABEL}},  // moves down
    {2, 2, 2, 2, {IDC_STATUS_RIGHT_BORDER}},                                      // moves right and down
};
constexpr int kLeaveOutOfErase = 1;

// The bitmap buttons and their looks: normal, pressed, hover, disabled (none: the normal one).
struct ButtonLooks {
  int id;
  const char* normal;
  const char* down;
  const char* hover;
  const char* disabled;
};
const ButtonLooks kButtons[] = {
    {IDC_CLOSE, "BtnCloseNormal.bmp", "BtnCloseDown.bmp", "BtnCloseMouseOn.bmp", nullptr},
    {IDC_MINIMIZE, "BtnMiniNormal.bmp", "BtnMiniDown.bmp", "BtnMiniHover.bmp", nullptr},
    {IDC_UPLOAD, "UploadNormal.bmp", "UploadDown.bmp", "UploadHover.bmp", "UploadDisabled.bmp"},
    {IDC_SOUND_ON, "TrumpetNormal.bmp", "TrumpetNormal.bmp", "TrumpetHover.bmp", nullptr},
    {IDC_SOUND_OFF, "NonTrumpetNormal.bmp", "NonTrumpetNormal.bmp", "NonTrumpetHover.bmp", nullptr},
};
constexpr int kStretch = 1;

// The skin statics: the title row, the line under the toolbar and the status row, each with its
// bitmap tiled or drawn once.
struct StaticLook {
  int id;
  const char* file;
  int mode;
};
const StaticLook kStatics[] = {
    {IDC_TITLE_LEFT, "ClientTitleLeft.bmp", CStaticEx::kOnce},
    {IDC_TITLE_MIDDLE, "ClientTitleMiddle.bmp", CStaticEx::kTile},
    {IDC_TITLE_BITMAP, "ClientTitleRight.bmp", CStaticEx::kTile},
    {IDC_TITLE_RIGHT_EDGE, "ClientTitleRightEdge.bmp", CStaticEx::kTile},
    {IDC_TITLE_UNDER_CLOSE, "ClientTitleUnderClose.bmp", CStaticEx::kOnce},
    {IDC_SEPARATOR, "ToolbarSeparator.bmp", CStaticEx::kTile},
    {IDC_STATUS_LEFT, "ClientStatusLeft.bmp", CStaticEx::kOnce},
    {IDC_STATUS_RIGHT, "ClientStatusRight.bmp", CStaticEx::kOnce},
    {IDC_STATUS_BOTTOM_LINE, "ClientStatusBottomLine.bmp", CStaticEx::kTile},
    {IDC_STATUS_UPPER_LINE, "ClientStatusUpperLine.bmp", CStaticEx::kTile},
    {IDC_STATUS_RIGHT_BORDER, "ClientStatusRightBorder.bmp", CStaticEx::kOnce},
};
// The same RGB as the toolbar background set in AttachToControls.
constexpr ColorRef kToolbarColorKey = MakeColorRef(233, 243, 253);

// A null name, as for the buttons without a disabled look, becomes an empty path instead of a path
// into the skin folder.
std::string SkinFile(const char* name) { return name ? SkinPath(name) : std::string(); }

}  // namespace

MainWindowSkin::MainWindowSkin(QWidget& window)
    : QObject(&window), window_(window), frame_(new CSkinFrame(window, kTitleRowHeight)), menuStyle_(new BCMenuStyle) {
  // Parented to this object so that it is deleted with the skin, which is itself a child of the
  // window.
  menuStyle_->setParent(this);
}

void MainWindowSkin::AttachToControls(const std::function<QWidget*(int id)>& control) {
  anchors_ = new ResizeAnchors(window_);
  for (const AnchorRow& row : kAnchorTable)
    for (int id : row.ids)
      anchors_->Add(id, control(id), row.leftDrag, row.rightDrag, row.topDrag, row.bottomDrag, kLeaveOutOfErase);
  // The anchors are registered first, so the size Restore applies reaches controls that are
  // already anchored.
  placement_ = new WindowPlacementStore(window_, *frame_, ConfigPath());
  placement_->Restore();

  for (const ButtonLooks& looks : kButtons) {
    auto* button = qobject_cast<QAbstractButton*>(control(looks.id));
    // An id with no widget, or a widget that is not a button, gets no bitmap skin.
    if (!button) continue;
    auto* skin = new CSkinButton(*button);
    skin->SetBitmaps(SkinFile(looks.normal), SkinFile(looks.down), SkinFile(looks.hover), SkinFile(looks.disabled),
                     std::string(), std::string(), kStretch, 0, 0);
  }

  for (const StaticLook& look : kStatics) {
    if (QWidget* widget = control(look.id)) (new CStaticEx(*widget))->SetSkinBitmap(SkinPath(look.file), look.mode);
  }

  // findChild returns only one toolbar; only that toolbar's actions that have drop-down menus take
  // the flat style here.
  if (auto* toolbar = window_.findChild<QToolBar*>()) {
    auto* images = new CToolbarEx(*toolbar);
    images->SetImageSize(kToolbarImageWidth, kToolbarImageHeight);
    // One bitmap file supplies the toolbar images, with kToolbarColorKey as the key colour and the
    // other two image paths left empty.
    images->LoadImages(kToolbarColorKey, SkinPath("Toolbar22.bmp"), std::string(), std::string());
    images->SetBackgroundColor(QColor(233, 243, 253));
    for (QAction* action : toolbar->actions())
      if (action->menu()) action->menu()->setStyle(menuStyle_);
  }
  // The filter starts only now; the toolbar's menus were given the style directly above.
  window_.installEventFilter(this);
}

bool MainWindowSkin::eventFilter(QObject* watched, QEvent* event) {
  // The window's own menus (the editor's context menu) take the flat look before they show.
  if (watched == &window_ && event->type() == QEvent::ChildPolished) {
    // ChildPolished comes for every child widget; only QMenu children that do not yet have the
    // flat style are changed.
    if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child());
        menu && menu->style() != menuStyle_)
      menu->setStyle(menuStyle_);
  }
  // Returning false lets every event go on to the window unchanged.
  return false;
}

}  // namespace zv
