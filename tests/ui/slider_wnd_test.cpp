#include "ui/slider_wnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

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
};

// The slider's parent: records every WM_SLIDER_MOVED it receives.
class Owner : public QWidget, public zv::MessageTarget {
 public:
  zv::LRESULT OnMessage(unsigned message, zv::WPARAM wParam, zv::LPARAM lParam) override {
    if (message == zv::WM_SLIDER_MOVED) {
      received.push_back({wParam, lParam, reinterpret_cast<CSliderWnd*>(lParam)->GetPos()});
    }
    return 0;
  }
  std::vector<Notification> received;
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
    owner_.show();
  }

  static zv::PixelImage Solid(int width, int height, std::uint32_t color) { return zv::PixelImage(width, height, color); }

  std::string Write(const char* name, const zv::PixelImage& image) {
    const std::string path = dir_.filePath(name).toStdString();
    const std::vector<std::uint8_t> bytes = zv::EncodeBmp24(image);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  void Mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(x, 5), slider_.mapToGlobal(QPointF(x, 5)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&slider_, &event);
  }
  void Press(int x) { Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton); }
  void Drag(int x) { Mouse(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton); }
  void Release(int x) { Mouse(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton); }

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
  ASSERT_EQ(owner_.received.size(), 1u);  // sent: there at once
  EXPECT_EQ(owner_.received[0].wParam, 1u);
  EXPECT_EQ(owner_.received[0].lParam, reinterpret_cast<zv::LPARAM>(&slider_));
  EXPECT_EQ(owner_.received[0].position, 51);  // 50.5 rounds up
  EXPECT_EQ(Painted().pixel(100, 5), kHotThumb);

  slider_.SetPos(3);  // the timer does not fight the user
  EXPECT_EQ(slider_.GetPos(), 51);
  Drag(400);
  ASSERT_EQ(owner_.received.size(), 2u);
  EXPECT_EQ(owner_.received[1].position, 100);

  Release(400);
  EXPECT_EQ(owner_.received.size(), 2u);  // posted: not yet there
  QCoreApplication::processEvents();
  ASSERT_EQ(owner_.received.size(), 3u);
  EXPECT_EQ(owner_.received[2].wParam, 0u);
  EXPECT_EQ(owner_.received[2].position, 100);

  slider_.SetPos(3);
  EXPECT_EQ(slider_.GetPos(), 3);
}

TEST_F(SliderWndTest, AClickOnTheTrackMovesThereWithOnePostedNotification) {
  slider_.SetPos(50);
  Painted();
  for (const auto& [x, expected] : {std::pair{0, 0}, std::pair{199, 100}, std::pair{-7, 0}, std::pair{60, 30}}) {
    owner_.received.clear();
    Press(x);
    Drag(x + 1000);  // not dragging: the position stays
    EXPECT_TRUE(owner_.received.empty()) << x;
    Release(x);
    QCoreApplication::processEvents();
    ASSERT_EQ(owner_.received.size(), 1u) << x;
    EXPECT_EQ(owner_.received[0].wParam, 0u) << x;
    EXPECT_EQ(slider_.GetPos(), expected) << x;
  }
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
