#include "mutual_runs/MutualErrorList.h"

#include "reports/errors/ErrorListPreview.h"

namespace mutual_runs {

namespace {
constexpr int kErrorWidth = 60;
constexpr int kModuloErrorWidth = 250;
}  // namespace

MutualErrorList::MutualErrorList(int nemotecnicoWidth) {
    T_Paradox.addField(QStringLiteral("Error"), core::FieldType::String, kErrorWidth);
    T_Paradox.addField(QStringLiteral("Nemotecnico"), core::FieldType::String, nemotecnicoWidth);
    T_Paradox.addField(QStringLiteral("Emisor"), core::FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Instrumento"), core::FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Serie"), core::FieldType::String, 10);
    T_Paradox.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Modulo_Error"), core::FieldType::String, kModuloErrorWidth);
}

void MutualErrorList::setHolding(const QString& nemotecnico, const QString& emisor,
                                 const QString& instrumento, const QString& serie) {
    nemotecnico_ = nemotecnico;
    emisor_ = emisor;
    instrumento_ = instrumento;
    serie_ = serie;
}

void MutualErrorList::Inserta_Errores(const QString& modulo, const QString& error) {
    // The newest problem is listed first.
    T_Paradox.first();
    T_Paradox.insert();
    T_Paradox.setValue(QStringLiteral("Error"), error);
    T_Paradox.setValue(QStringLiteral("Nemotecnico"), nemotecnico_);
    T_Paradox.setValue(QStringLiteral("Emisor"), emisor_);
    T_Paradox.setValue(QStringLiteral("Instrumento"), instrumento_);
    T_Paradox.setValue(QStringLiteral("Serie"), serie_);
    T_Paradox.setValue(QStringLiteral("Modulo"), modulo);
    QString limpio = error;
    limpio.replace(QLatin1Char('\n'), QLatin1Char(' '));
    T_Paradox.setValue(QStringLiteral("Modulo_Error"),
                       (modulo + QStringLiteral(" : ") + limpio).left(kModuloErrorWidth));
    T_Paradox.post();
}

void MutualErrorList::preview(const QString& titulo) {
    reports::previewErrorList(T_Paradox, titulo, true);
}

}  // namespace mutual_runs
