#include <gtest/gtest.h>

#include <QApplication>

// Drawing needs a Qt application; the offscreen platform lets these tests run with no display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplikacia(argc, argv);
  return RUN_ALL_TESTS();
}
