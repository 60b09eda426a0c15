// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1512/matching/forms/Tfrm_Input_Indices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "circular1512/matching/MatchingTranches.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"

namespace circular1512 {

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
    Combo_Tramos =
        session::reg::lookupField(this, QStringLiteral("Combo_Tramos"), QString(), QStringLiteral("Tramos"));
    const auto importe = [this](const char* name, const QString& label) {
        return session::fields::numberField(this, QString::fromLatin1(name), label);
    };
    edPasivos = importe("edPasivos", QStringLiteral("Pasivos"));
    edPasivo_fin = importe("edPasivo_fin", QStringLiteral("Pasivos Financieros"));
    edActivos = importe("edActivos", QStringLiteral("Activos"));
    edCak = new QLineEdit(this);
    edCak->setObjectName(QStringLiteral("edCak"));
    edCpk = new QLineEdit(this);
    edCpk->setObjectName(QStringLiteral("edCpk"));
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
    const auto p = session::fields::numberOf(edPasivos);
    const auto f = session::fields::numberOf(edPasivo_fin);
    const auto a = session::fields::numberOf(edActivos);
    if (!p || !f || !a) {
        edCak->clear();
        edCpk->clear();
        return;
    }
    const circular1512::IndicesCalce i = circular1512::indicesDeCalce(*a, *p, *f);
    edCak->setText(circular1512::textoImporte(i.cak));
    edCpk->setText(circular1512::textoImporte(i.cpk));
}

// A tranche the set does not have, or an amount that is no number, is refused here: nothing is stored.
void Tfrm_Input_Indices::acepta() {
    if (session::reg::lookupCode(Combo_Tramos, QString(), QStringLiteral("Tramos")).isEmpty()) {
        if (Combo_Tramos->currentText().trimmed().isEmpty()) {
            core::ui().error(kCaption, QStringLiteral("¡Código Incorrecto!"));
        }
        Combo_Tramos->setFocus();
        return;
    }
    if (!session::fields::checkFields(this, kCaption))
        return;
    accept();
}

circular1512::MatchingRow Tfrm_Input_Indices::fila() const {
    circular1512::MatchingRow f;
    f.tramo = Combo_Tramos->currentText().trimmed();
    f.pasivos = session::fields::numberOf(edPasivos).value_or(0);
    f.pasivosFin = session::fields::numberOf(edPasivo_fin).value_or(0);
    f.activos = session::fields::numberOf(edActivos).value_or(0);
    const circular1512::IndicesCalce i = circular1512::indicesDeCalce(f.activos, f.pasivos, f.pasivosFin);
    f.cak = i.cak;
    f.cpk = i.cpk;
    return f;
}
