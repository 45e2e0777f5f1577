#include "ui/slider_wnd.h"

// Mouse events travel through the window system, so Qt itself decides which widget receives
// each one (a widget pressed on keeps the mouse until the release), as with a real mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

#include "platform/messages/messages.h"
#include "ui/geometry/bmp_writer.h"

namespace {

constexpr std::uint32_t kRemaining = 0xFFE0E0E0;
constexpr std::uint32_t kElapsed = 0xFF2050A0;
constexpr std::uint32_t kThumb = 0xFFC03030;
constexpr std::uint32_t kHotThumb = 0xFFF0A000;

struct Notification {
  zv::WPARAM wParam;
  zv::LPARAM lParam;
  int position;  // the slider's position when the message arrived
  bool posted;   // it came from the event queue, not from inside the slider's mouse handler
};

// The slider's parent: records every WM_SLIDER_MOVED it receives. As the application's event
// filter it sees which event is being delivered when a message arrives: a mouse event of the
// slider for a sent message, the queued message itself for a posted one.
class Owner : public QWidget, public zv::MessageTarget {
 public:
  zv::LRESULT OnMessage(unsigned message, zv::WPARAM wParam, zv::LPARAM lParam) override {
    if (message == zv::WM_SLIDER_MOVED) {
      const bool posted = delivering_ >= QEvent::User;
      received.push_back({wParam, lParam, reinterpret_cast<CSliderWnd*>(lParam)->GetPos(), posted});
    }
    return 0;
  }
  bool eventFilter(QObject*, QEvent* event) override {
    delivering_ = event->type();
    return false;
  }
  std::vector<Notification> received;

 private:
  QEvent::Type delivering_ = QEvent::None;
};

class SliderWndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    slider_.Create(QRect(10, 20, 50, 8), &owner_, 12345);
    const std::string remaining = Write("bk.bmp", Solid(200, 10, kRemaining));
    zv::PixelImage thumb = Solid(10, 10, kThumb);
    thumb.At(0, 0) = 0xFF000000;  // the black corner is see-through
    const std::string hot = Write("hot.bmp", Solid(10, 10, kHotThumb));
    slider_.SetBitmaps(remaining, Write("control.bmp", Solid(200, 10, kElapsed)), Write("btn.bmp", thumb), hot, hot,
                       remaining);
    owner_.resize(300, 60);
    qApp->installEventFilter(&owner_);
    owner_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  }

  static zv::PixelImage Solid(int width, int height, std::uint32_t color) { return zv::PixelImage(width, height, color); }

  std::string Write(const char* name, const zv::PixelImage& image) {
    const std::string path = dir_.filePath(name).toStdString();
    const std::vector<std::uint8_t> bytes = zv::EncodeBmp24(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Points in the slider's coordinates; they may lie outside it, over the rest of the window.
  void Press(int x, int y = 5) { QTest::mousePress(&slider_, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }
  void Drag(int x, int y = 5) { QTest::mouseMove(&slider_, QPoint(x, y)); }
  void Release(int x, int y = 5) { QTest::mouseRelease(&slider_, Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }

  // Paints the slider (which also places its thumb) and returns the picture.
  QImage Painted() { return slider_.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

  static QApplication* app_;
  QTemporaryDir dir_;
  Owner owner_;
  CSliderWnd slider_;
};

QApplication* SliderWndTest::app_ = nullptr;

TEST_F(SliderWndTest, PaintsTheTrackOnBothSidesOfTheThumb) {
  EXPECT_EQ(slider_.size(), QSize(200, 10));  // the remaining track's size
  EXPECT_EQ(slider_.GetDlgCtrlID(), 12345);
  slider_.SetPos(50);
  QImage image = Painted();
  // Travel 200 − 2 − 2 − 10 = 186; position 50 of 100 puts the thumb at 2 + 93.
  EXPECT_EQ(image.pixel(0, 5), kElapsed);
  EXPECT_EQ(image.pixel(94, 5), kElapsed);
  EXPECT_EQ(image.pixel(100, 5), kThumb);
  EXPECT_EQ(image.pixel(95, 0), kElapsed);  // under the thumb's black corner
  EXPECT_EQ(image.pixel(105, 5), kRemaining);
  EXPECT_EQ(image.pixel(199, 9), kRemaining);

  slider_.SetPos(250);  // taken as it is, drawn at the end
  EXPECT_EQ(slider_.GetPos(), 250);
  EXPECT_EQ(Painted().pixel(190, 5), kThumb);
}

TEST_F(SliderWndTest, DraggingTheThumbSendsAndTheReleasePosts) {
  Painted();
  Press(5);  // on the thumb, which sits at 2..11
  Drag(101);
  ASSERT_EQ(owner_.received.size(), 1u);
  EXPECT_FALSE(owner_.received[0].posted);  // sent from the move
  EXPECT_EQ(owner_.received[0].wParam, 1u);
  EXPECT_EQ(owner_.received[0].lParam, reinterpret_cast<zv::LPARAM>(&slider_));
  EXPECT_EQ(owner_.received[0].position, 51);  // 50.5 rounds up
  EXPECT_EQ(Painted().pixel(100, 5), kHotThumb);

  slider_.SetPos(3);  // the timer does not fight the user
  EXPECT_EQ(slider_.GetPos(), 51);
  Drag(400);
  ASSERT_EQ(owner_.received.size(), 2u);
  EXPECT_EQ(owner_.received[1].position, 100);

  Release(400);  // off the slider and the window: the drag holds the mouse, so it counts
  QCoreApplication::processEvents();
  ASSERT_EQ(owner_.received.size(), 3u);
  EXPECT_TRUE(owner_.received[2].posted);
  EXPECT_EQ(owner_.received[2].wParam, 0u);
  EXPECT_EQ(owner_.received[2].position, 100);

  slider_.SetPos(3);
  EXPECT_EQ(slider_.GetPos(), 3);
}

TEST_F(SliderWndTest, AClickOnTheTrackMovesThereWithOnePostedNotification) {
  slider_.SetPos(50);
  Painted();
  for (const auto& [x, expected] : {std::pair{0, 0}, std::pair{199, 100}, std::pair{60, 30}}) {
    owner_.received.clear();
    Press(x);
    Drag(x + 1);  // not dragging: the position stays
    EXPECT_TRUE(owner_.received.empty()) << x;
    Release(x);
    QCoreApplication::processEvents();
    ASSERT_EQ(owner_.received.size(), 1u) << x;
    EXPECT_TRUE(owner_.received[0].posted) << x;
    EXPECT_EQ(owner_.received[0].wParam, 0u) << x;
    EXPECT_EQ(slider_.GetPos(), expected) << x;
  }
}

TEST_F(SliderWndTest, APressOnTheTrackReleasedOffTheSliderDoesNothing) {
  slider_.SetPos(0);
  Painted();  // the thumb sits at 2..11
  struct Off {
    const char* where;
    int x, y;
  };
  for (const Off& off : {Off{"right of it", 250, 5}, Off{"above it", 60, -12}, Off{"below it", 60, 25}}) {
    owner_.received.clear();
    Press(60);
    Drag(off.x, off.y);
    Release(off.x, off.y);
    QCoreApplication::processEvents();
    EXPECT_TRUE(owner_.received.empty()) << off.where;
    EXPECT_EQ(slider_.GetPos(), 0) << off.where;
  }

  // Back over the slider before the release: the release is the slider's again.
  Press(60);
  Drag(60, 30);
  Drag(100);
  Release(100);
  QCoreApplication::processEvents();
  ASSERT_EQ(owner_.received.size(), 1u);
  EXPECT_EQ(slider_.GetPos(), 50);
}

TEST_F(SliderWndTest, InactiveSliderIgnoresTheMouse) {
  slider_.SetInactive(true);
  Painted();
  Press(5);
  Drag(50);
  Release(50);
  QCoreApplication::processEvents();
  EXPECT_TRUE(owner_.received.empty());
  EXPECT_EQ(slider_.GetPos(), 0);
}

TEST_F(SliderWndTest, TipTextShowsAtTheNextMouseMessage) {
  slider_.SetTipText(QStringLiteral("音量"));
  EXPECT_TRUE(slider_.toolTip().isEmpty());
  Drag(33);
  EXPECT_EQ(slider_.toolTip(), QStringLiteral("音量"));
  slider_.SetTipText(QStringLiteral("位置"));
  EXPECT_EQ(slider_.toolTip(), QStringLiteral("位置"));
}

}  // namespace
