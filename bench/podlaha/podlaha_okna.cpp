// The floor for the window's CPU share: the least a Qt program can do to show a 640 x 480
// frame 66 times a second, unscaled. One pixel changes per frame so each one is new.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Tpodlaha : public QWidget {
 public:
  Tpodlaha() : snimka_(640, 480, QImage::Format_RGB32) {
    snimka_.fill(Qt::darkBlue);
    setFixedSize(640, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);
    casovac_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&casovac_, &QTimer::timeout, this, [this] {
      snimka_.setPixel(n_ % 640, 0, qRgb(n_ & 255, 0, 0));
      ++n_;
      update();
    });
    casovac_.start(15);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, snimka_);
  }

 private:
  QImage snimka_;
  QTimer casovac_;
  int n_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication aplikacia(argc, argv);
  Tpodlaha okno;
  okno.setWindowTitle("Podlaha");
  okno.show();
  return QApplication::exec();
}
