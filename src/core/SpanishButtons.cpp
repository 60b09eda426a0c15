#include "core/SpanishButtons.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>

namespace core {

QString SpanishButtons::translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    // The texts Qt's platform theme gives its standard buttons.
    static const QHash<QByteArray, QString> texts = {
        {"OK", QStringLiteral("Aceptar")},
        {"Save", QStringLiteral("Guardar")},
        {"Save All", QStringLiteral("Guardar todo")},
        {"Open", QStringLiteral("Abrir")},
        {"&Yes", QStringLiteral("&Sí")},
        {"Yes to &All", QStringLiteral("Sí a &todo")},
        {"&No", QStringLiteral("&No")},
        {"N&o to All", QStringLiteral("N&o a todo")},
        {"Abort", QStringLiteral("Anular")},
        {"Retry", QStringLiteral("Reintentar")},
        {"Ignore", QStringLiteral("Ignorar")},
        {"Close", QStringLiteral("Cerrar")},
        {"Cancel", QStringLiteral("Cancelar")},
        {"Discard", QStringLiteral("Descartar")},
        {"Don't Save", QStringLiteral("No guardar")},
        {"Help", QStringLiteral("Ayuda")},
        {"Apply", QStringLiteral("Aplicar")},
        {"Reset", QStringLiteral("Restablecer")},
        {"Restore Defaults", QStringLiteral("Restaurar valores predeterminados")},
    };
    // The GNOME and GTK themes name a few buttons in texts and a context of their own; without
    // them here those buttons depend on Qt's catalogue and show "&Cancel" where it is missing.
    static const QHash<QByteArray, QString> gnomeTexts = {
        {"&OK", QStringLiteral("&Aceptar")},
        {"&Save", QStringLiteral("&Guardar")},
        {"&Cancel", QStringLiteral("&Cancelar")},
        {"&Close", QStringLiteral("&Cerrar")},
        {"Close without Saving", QStringLiteral("Cerrar sin guardar")},
    };
    if (context == nullptr || sourceText == nullptr) {
        return QString();
    }
    if (qstrcmp(context, "QPlatformTheme") == 0) {
        return texts.value(QByteArray(sourceText));
    }
    if (qstrcmp(context, "QGnomeTheme") == 0) {
        return gnomeTexts.value(QByteArray(sourceText));
    }
    return QString();
}

bool installQtSpanish() {
    static QTranslator* installed = nullptr;
    if (installed == nullptr && QCoreApplication::instance() != nullptr) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (!qt->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete qt;
            return false;
        }
        QCoreApplication::installTranslator(qt);
        installed = qt;
    }
    return installed != nullptr;
}

void installSpanishButtons() {
    static SpanishButtons* installed = nullptr;
    if (installed == nullptr && QCoreApplication::instance() != nullptr) {
        // Qt's own catalogue first: the translator installed last is asked first, so the
        // program's button texts win where both have one.
        installQtSpanish();
        installed = new SpanishButtons(QCoreApplication::instance());
        QCoreApplication::installTranslator(installed);
    }
}

}  // namespace core
