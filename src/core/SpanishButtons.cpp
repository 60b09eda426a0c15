#include "core/SpanishButtons.h"

#include <QCoreApplication>
#include <QHash>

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
    if (context == nullptr || sourceText == nullptr || qstrcmp(context, "QPlatformTheme") != 0) {
        return QString();
    }
    return texts.value(QByteArray(sourceText));
}

void installSpanishButtons() {
    static SpanishButtons* installed = nullptr;
    if (installed == nullptr && QCoreApplication::instance() != nullptr) {
        installed = new SpanishButtons(QCoreApplication::instance());
        QCoreApplication::installTranslator(installed);
    }
}

}  // namespace core
