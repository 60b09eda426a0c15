#include "session/dialogs/HoldingFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace session {

void HoldingFilterValues::appendLikes(QString& sql, core::Params& params, const QString& alias, const QString& prefix,
                                      bool withInstrument) const {
    const std::pair<const std::optional<QString>*, const char*> likes[] = {
        {&emisor, "Emisor"}, {&instrumento, "Instrumento"}, {&serie, "Serie"},
        {&nemotecnico, "Nemotecnico"}, {&moneda, "Moneda_Instrum"}};
    for (const auto& [value, column] : likes) {
        if (!value->has_value() || (!withInstrument && value == &instrumento)) continue;
        const QString name = QLatin1Char(':') + prefix + QLatin1String(column);
        sql += QStringLiteral(" AND %1.%2 LIKE %3").arg(alias, QLatin1String(column), name);
        params << qMakePair(name, QVariant(**value));
    }
}

namespace {

QComboBox* codeList(QWidget* owner, const char* name, const QString& sql, const QString& caption) {
    QComboBox* combo = reg::lookupField(owner, QLatin1String(name), QString(), caption);
    try {
        reg::fillLookup(combo, sql);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    combo->setCurrentIndex(0);
    reg::keepUpperCase(combo->lineEdit());
    return combo;
}

std::optional<QString> ticked(const QCheckBox* tick, const QString& text) {
    return tick->isChecked() ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace

HoldingFilters::HoldingFilters(QWidget* owner, const QString& currencySql, std::function<TDateTime()> issuerDate)
    : QObject(owner), issuerDate_(std::move(issuerDate)) {
    const auto edit = [owner](const char* name, int maxLength) {
        auto* e = new QLineEdit(owner);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        reg::keepUpperCase(e);
        return e;
    };
    const auto tick = [owner](const char* name) {
        auto* c = new QCheckBox(owner);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const auto search = [owner](const char* name) {
        auto* b = new QToolButton(owner);
        b->setObjectName(QLatin1String(name));
        b->setText(QStringLiteral("..."));
        return b;
    };
    edEmisor = edit("edEmisor", 10);
    edEmisorBtn = search("edEmisorBtn");
    edEmisorCHK = tick("edEmisorCHK");
    edInstrumento = codeList(owner, "edInstrumento",
                             QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"),
                             QStringLiteral("Instrumentos"));
    edInstrumentoCHK = tick("edInstrumentoCHK");
    edSerie = edit("edSerie", 10);
    edSerieCHK = tick("edSerieCHK");
    edNemotecnico = edit("edNemotecnico", 30);
    edNemotecnicoBtn = search("edNemotecnicoBtn");
    edNemotecnicoCHK = tick("edNemotecnicoCHK");
    edMoneda = codeList(owner, "edMoneda", currencySql, QStringLiteral("Monedas"));
    edMonedaCHK = tick("edMonedaCHK");

    layout = new QGridLayout;
    int row = 0;
    const auto add = [&](const char* label, QWidget* field, QToolButton* button, QCheckBox* box) {
        layout->addWidget(new QLabel(QString::fromUtf8(label), owner), row, 0);
        layout->addWidget(field, row, 1);
        if (button) layout->addWidget(button, row, 2);
        layout->addWidget(box, row, 3);
        ++row;
    };
    add("Emisor :", edEmisor, edEmisorBtn, edEmisorCHK);
    add("Instrumento :", edInstrumento, nullptr, edInstrumentoCHK);
    add("Serie :", edSerie, nullptr, edSerieCHK);
    add("Nemotécnico :", edNemotecnico, edNemotecnicoBtn, edNemotecnicoCHK);
    add("Moneda :", edMoneda, nullptr, edMonedaCHK);

    for (auto [e, box] : {std::pair{edEmisor, edEmisorCHK}, std::pair{edSerie, edSerieCHK},
                          std::pair{edNemotecnico, edNemotecnicoCHK}})
        connect(e, &QLineEdit::textEdited, box, [box = box] { box->setChecked(true); });
    for (auto [combo, box] : {std::pair{edInstrumento, edInstrumentoCHK}, std::pair{edMoneda, edMonedaCHK}})
        connect(combo, &QComboBox::currentTextChanged, box, [box = box] { box->setChecked(true); });
    connect(edEmisorBtn, &QToolButton::clicked, this, &HoldingFilters::buscaEmisor);
    connect(edNemotecnicoBtn, &QToolButton::clicked, this, &HoldingFilters::buscaNemotecnico);
}

HoldingFilterValues HoldingFilters::values() const {
    HoldingFilterValues v;
    v.emisor = ticked(edEmisorCHK, edEmisor->text());
    v.instrumento = ticked(edInstrumentoCHK, edInstrumento->currentText());
    v.serie = ticked(edSerieCHK, edSerie->text());
    v.nemotecnico = ticked(edNemotecnicoCHK, edNemotecnico->text());
    v.moneda = ticked(edMonedaCHK, edMoneda->currentText());
    return v;
}

void HoldingFilters::setEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{edEmisor, edEmisorBtn, edInstrumento, edSerie, edNemotecnico,
                                                      edNemotecnicoBtn, edMoneda})
        w->setEnabled(enabled);
}

void HoldingFilters::buscaEmisor() {
    QString codigo = edEmisor->text();
    if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), issuerDate_ ? issuerDate_() : 0)) {
        edEmisor->setText(codigo);
        edEmisorCHK->setChecked(true);
    }
}

void HoldingFilters::buscaNemotecnico() {
    QString nemo = edNemotecnico->text();
    const QString emisor = edEmisorCHK->isChecked() ? edEmisor->text() : QStringLiteral(" ");
    if (DM_Ayuda_Nemotecnicos().Ayuda_Nemotecnico(nemo, emisor)) {
        edNemotecnico->setText(nemo);
        edNemotecnicoCHK->setChecked(true);
    }
}

}  // namespace session
