#include "circular1512/matching/forms/Tfrm_Input_Indices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "circular1512/matching/MatchingTranches.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/register/LookupField.h"

namespace circular1512 {

std::optional<double> importeDe(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return 0.0;
    }
    bool ok = false;
    const double local = reports::reportLocale().toDouble(t, &ok);
    if (ok) {
        return local;
    }
    const double plain = core::ParseNumber(t, u'.', &ok);
    if (ok) {
        return plain;
    }
    return std::nullopt;
}

QString textoImporte(double value) {
    return reports::reportLocale().toString(value, 'f', 2);
}

}  // namespace circular1512

namespace {
const QString kCaption = QStringLiteral("Ingreso de Datos");
}

Tfrm_Input_Indices::Tfrm_Input_Indices(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Input_Indices"));
    setWindowTitle(kCaption);
    auto* form = new QFormLayout(this);
    Combo_Tramos = session::reg::lookupField(this, QStringLiteral("Combo_Tramos"), QString(), QStringLiteral("Tramos"));
    auto linea = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    edPasivos = linea("edPasivos");
    edPasivo_fin = linea("edPasivo_fin");
    edActivos = linea("edActivos");
    edCak = linea("edCak");
    edCpk = linea("edCpk");
    for (QLineEdit* e : {edCak, edCpk}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    form->addRow(QStringLiteral("Tramo"), Combo_Tramos);
    form->addRow(QStringLiteral("Pasivos"), edPasivos);
    form->addRow(QStringLiteral("Pasivos Financieros"), edPasivo_fin);
    form->addRow(QStringLiteral("Activos"), edActivos);
    form->addRow(QStringLiteral("Cak"), edCak);
    form->addRow(QStringLiteral("Cpk"), edCpk);
    auto* botones = new QHBoxLayout;
    BTN_Aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    BTN_Aceptar->setObjectName(QStringLiteral("BTN_Aceptar"));
    BTN_Aceptar->setDefault(true);
    BTN_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BTN_Cancelar->setObjectName(QStringLiteral("BTN_Cancelar"));
    botones->addWidget(BTN_Aceptar);
    botones->addWidget(BTN_Cancelar);
    form->addRow(botones);

    try {
        session::reg::fillLookup(Combo_Tramos,
                                 QStringLiteral("SELECT Codigo_Tramo FROM YQ_FIN_DET_TRAMOS WHERE Codigo_Tramifica = "
                                                ":Tramifica ORDER BY codigo_tramo"),
                                 {{QStringLiteral(":Tramifica"), QStringLiteral("TRAMOSSVS")}});
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    for (QLineEdit* e : {edPasivos, edPasivo_fin, edActivos}) {
        connect(e, &QLineEdit::textChanged, this, &Tfrm_Input_Indices::recalcula);
    }
    connect(BTN_Aceptar, &QPushButton::clicked, this, &Tfrm_Input_Indices::acepta);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_Input_Indices::muestra(const circular1512::MatchingRow& f) {
    Combo_Tramos->setEditText(f.tramo);
    Combo_Tramos->setEnabled(false);
    edPasivos->setText(circular1512::textoImporte(f.pasivos));
    edPasivo_fin->setText(circular1512::textoImporte(f.pasivosFin));
    edActivos->setText(circular1512::textoImporte(f.activos));
    recalcula();
}

void Tfrm_Input_Indices::recalcula() {
    const auto p = circular1512::importeDe(edPasivos->text());
    const auto f = circular1512::importeDe(edPasivo_fin->text());
    const auto a = circular1512::importeDe(edActivos->text());
    if (!p || !f || !a) {
        edCak->clear();
        edCpk->clear();
        return;
    }
    const circular1512::IndicesCalce i = circular1512::indicesDeCalce(*a, *p, *f);
    edCak->setText(circular1512::textoImporte(i.cak));
    edCpk->setText(circular1512::textoImporte(i.cpk));
}

// A tranche the set does not have, or letters in an amount, are refused here: nothing is stored.
void Tfrm_Input_Indices::acepta() {
    if (session::reg::lookupCode(Combo_Tramos, QString(), QStringLiteral("Tramos")).isEmpty()) {
        if (Combo_Tramos->currentText().trimmed().isEmpty()) {
            core::ui().error(kCaption, QStringLiteral("¡Código Incorrecto!"));
        }
        Combo_Tramos->setFocus();
        return;
    }
    for (QLineEdit* e : {edPasivos, edPasivo_fin, edActivos}) {
        if (!circular1512::importeDe(e->text())) {
            core::ui().error(kCaption, QStringLiteral("'%1' no es un valor numérico válido").arg(e->text()));
            e->setFocus();
            return;
        }
    }
    accept();
}

circular1512::MatchingRow Tfrm_Input_Indices::fila() const {
    circular1512::MatchingRow f;
    f.tramo = Combo_Tramos->currentText().trimmed();
    f.pasivos = circular1512::importeDe(edPasivos->text()).value_or(0);
    f.pasivosFin = circular1512::importeDe(edPasivo_fin->text()).value_or(0);
    f.activos = circular1512::importeDe(edActivos->text()).value_or(0);
    const circular1512::IndicesCalce i = circular1512::indicesDeCalce(f.activos, f.pasivos, f.pasivosFin);
    f.cak = i.cak;
    f.cpk = i.cpk;
    return f;
}
