#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

// "Ako hrat": the goal, the three weapons, oxygen and the keys in use, in a few lines. Shown once
// at the first "Nova" (the game starts when it closes) and from pomoc > Ako hrat.
class TakoHrat : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TakoHrat)

 public:
  explicit TakoHrat(QWidget* rodic = nullptr);

  // Opens with these lines for the keys (" action : keys").
  void ukaz(const QStringList& klavesy);
  QString text() const;

 protected:
  void changeEvent(QEvent* udalost) override;

 private:
  void prelozTexty();

  QLabel* text_;
  QPushButton* ok_;
  QStringList klavesy_;
};
