// Every fault reading a replay can find is translated for the front ends: the desktop's
// translations (which the page's are built from too) hold each template's Slovak source in its
// context, translated to the very English that nauvik-sim and the server print.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include "replay/spravy_citania.h"

namespace {

// The finished translations of a .ts file, by context and source.
QMap<QString, QMap<QString, QString>> preklady(const QString& subor) {
  QMap<QString, QMap<QString, QString>> vysledok;
  QFile f(subor);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << subor.toStdString();
  QXmlStreamReader xml(&f);
  QString kontext, zdroj;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      kontext = xml.readElementText();
    } else if (xml.name() == u"source") {
      zdroj = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const bool hotovy = xml.attributes().value("type").isEmpty();
      const QString text = xml.readElementText();
      if (hotovy) vysledok[kontext][zdroj] = text;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return vysledok;
}

}  // namespace

TEST(PrekladCitania, EveryFaultOfAReplayHasItsEnglishInTheTranslations) {
  const auto texty = preklady(NAUVIK_KOREN "/app/preklady/nauvik_en.ts");
  for (const VzorSpravy* v : spravyCitania::vsetky) {
    const QMap<QString, QString> kontext = texty.value(v->kontext);
    EXPECT_TRUE(kontext.contains(v->sk)) << "not translated: " << v->sk;
    EXPECT_EQ(kontext.value(v->sk).toStdString(), v->en) << v->sk;
  }
}
