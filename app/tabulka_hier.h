#pragma once

#include <QHeaderView>
#include <QTableWidget>

// A read-only table of games, one chosen whole row at a time, as the score window and the list
// of recorded games show them.
inline QTableWidget* tabulkaHier(int stlpcov, QWidget* rodic) {
  auto* t = new QTableWidget(0, stlpcov, rodic);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}
