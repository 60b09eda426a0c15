// The menu as the user meets it, pinned whole: every entry and named menu in catalogue order with
// every field, and the class and name of the window each entry opens. The libraries write their
// entries as tables; a change to a table that moves, renames, resizes or re-routes an entry shows
// here as the lines that differ.
#include <gtest/gtest.h>

#include <QFile>
#include <iostream>

#include "MenuWindows.h"
#include "session/shell/MenuCatalog.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString modeText(session::OpenMode mode) {
    switch (mode) {
        case session::OpenMode::MdiChild:
            return u"mdi"_s;
        case session::OpenMode::NewMdiChildEach:
            return u"mdi-each"_s;
        case session::OpenMode::Modal:
            return u"modal"_s;
    }
    return u"?"_s;
}

QString entryLine(const session::MenuEntry& e, const QString& opened) {
    QStringList flags;
    if (!e.checkRights)
        flags << u"no-rights"_s;
    if (e.clearsCierre)
        flags << u"clears-cierre"_s;
    if (e.placeWhenOpen)
        flags << u"place"_s;
    if (e.action)
        flags << u"action"_s;
    if (!e.create)
        flags << u"no-factory"_s;
    const QString size = e.size.isValid() ? u"%1x%2"_s.arg(e.size.width()).arg(e.size.height()) : u"-"_s;
    return QStringList{u"entry"_s,
                       e.name,
                       e.caption,
                       e.path.join(u" > "_s),
                       e.formName,
                       size,
                       e.llamadoDesde ? u"desde="_s + *e.llamadoDesde : u"-"_s,
                       modeText(e.mode),
                       flags.join(u','),
                       opened}
        .join(u" | "_s);
}

}  // namespace

TEST(MenuCatalogue, EveryEntryKeepsItsPlaceCaptionWindowAndOptions) {
    test::TestEnv env(test::TestEnv::WithDemoData);
    auto window = test::demoMainWindow(QSize(1366, 768));

    QHash<QString, QString> opened;
    test::visitEveryMenuWindow(*window, [&opened](const session::MenuEntry& entry, QWidget& form) {
        opened.insert(entry.name,
                      QString::fromLatin1(form.metaObject()->className()) + u' ' + form.objectName());
    });
    env.ui().clear();

    QStringList actual;
    for (const session::MenuEntry& entry : session::MenuCatalog::entries())
        actual << entryLine(entry, opened.value(entry.name, u"-"_s));
    for (const session::MenuFolder& folder : session::MenuCatalog::menus())
        actual << u"menu | "_s + folder.name + u" | "_s + folder.path.join(u" > "_s);

    QFile file(test::sourcePath(u"tests/app/data/MenuCatalogue.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);

    const qsizetype lines = std::max(actual.size(), expected.size());
    int differing = 0;
    for (qsizetype i = 0; i < lines; ++i) {
        const QString want = expected.value(i), got = actual.value(i);
        if (want != got && ++differing <= 10)
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << want.toStdString()
                          << "\n  actual:   " << got.toStdString();
    }
    if (differing > 0)
        std::cout << "--- the catalogue as built ---\n" << actual.join(u'\n').toStdString() << "\n---\n";
}
