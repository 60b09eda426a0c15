#include "master_data/TFrmIngresoAntEmisor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/Lookups.h"
#include "master_data/WindowControls.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace master_data {

using session::reg::dateText;
using session::reg::fieldAmount;
using session::reg::fieldDate;
using session::reg::refuse;

namespace {

QString amountText(double value) { return session::fields::numberText(value, 2); }

bool exists(const QString& sql, const QString& code) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(QStringLiteral(":c"), code.trimmed());
    q.exec();
    return q.next();
}

}  // namespace

TFrmIngresoAntEmisor::TFrmIngresoAntEmisor(QWidget* parent) : EntryDialog(parent) {
    setObjectName(QStringLiteral("FrmIngresoAntEmisor"));
    setWindowTitle(QStringLiteral("Ingreso Antecedentes Emisor"));
    auto* form = new QFormLayout;
    Ed_Emisor = namedEdit(this, "Ed_Emisor");
    Ed_Emisor->setReadOnly(true);
    Btn_Busqueda = new QPushButton(QStringLiteral("..."), this);
    Btn_Busqueda->setObjectName(QStringLiteral("Btn_Busqueda"));
    Btn_Busqueda->setToolTip(QStringLiteral("Busqueda de Emisores"));
    auto* emisor = new QHBoxLayout;
    emisor->addWidget(Ed_Emisor);
    emisor->addWidget(Btn_Busqueda);
    form->addRow(QStringLiteral("Emisor :"), emisor);
    Ed_FechaDesde = namedEdit(this, "Ed_FechaDesde");
    Ed_FechaHasta = namedEdit(this, "Ed_FechaHasta");
    form->addRow(QStringLiteral("Fecha Desde :"), Ed_FechaDesde);
    form->addRow(QStringLiteral("Fecha Hasta :"), Ed_FechaHasta);
    Ed_Grupo = session::reg::lookupField(this, QStringLiteral("Ed_Grupo"));
    Ed_Matriz = session::reg::lookupField(this, QStringLiteral("Ed_Matriz"));
    form->addRow(QStringLiteral("Grupo Empresarial :"), Ed_Grupo);
    form->addRow(QStringLiteral("Matriz :"), Ed_Matriz);
    Ed_Patrimonio = namedEdit(this, "Ed_Patrimonio");
    Ed_PatrimonioConsolidado = namedEdit(this, "Ed_PatrimonioConsolidado");
    Ed_AcionesSuscritas = namedEdit(this, "Ed_AcionesSuscritas");
    Ed_DepositoCaptacion = namedEdit(this, "Ed_DepositoCaptacion");
    Ed_LetrasCredito = namedEdit(this, "Ed_LetrasCredito");
    Ed_Cuotas = namedEdit(this, "Ed_Cuotas");
    form->addRow(QStringLiteral("Patrimonio :"), Ed_Patrimonio);
    form->addRow(QStringLiteral("Patrimonio Consolidado :"), Ed_PatrimonioConsolidado);
    form->addRow(QStringLiteral("Acciones Suscritas :"), Ed_AcionesSuscritas);
    form->addRow(QStringLiteral("Deposito / Captación :"), Ed_DepositoCaptacion);
    form->addRow(QStringLiteral("Letras Credito :"), Ed_LetrasCredito);
    form->addRow(QStringLiteral("Cuotas Suscritas :"), Ed_Cuotas);
    Ed_Moneda = session::reg::lookupField(this, QStringLiteral("Ed_Moneda"));
    form->addRow(QStringLiteral("Moneda Patrimonio :"), Ed_Moneda);
    Ed_MontoCredito = namedEdit(this, "Ed_MontoCredito");
    Ed_NumeroCredito = namedEdit(this, "Ed_NumeroCredito");
    Ed_MontoPromedioCredito = namedEdit(this, "Ed_MontoPromedioCredito");
    form->addRow(QStringLiteral("Monto Total Créditos Letra MM:"), Ed_MontoCredito);
    form->addRow(QStringLiteral("Numero de Créditos Letra:"), Ed_NumeroCredito);
    form->addRow(QStringLiteral("Monto Prom. Créditos Letra MM:"), Ed_MontoPromedioCredito);
    formOverAcceptCancel(this, form, Btn_Aceptar, Btn_Cancelar);
    session::fields::makeDate(Ed_FechaDesde, QStringLiteral("Fecha Desde"), QStringLiteral("Debe Ingresar Fecha Desde Válida"));
    session::fields::makeDate(Ed_FechaHasta, QStringLiteral("Fecha Hasta"));
    for (const auto& [amount, label] :
         {std::pair{Ed_Patrimonio, "Patrimonio"}, {Ed_PatrimonioConsolidado, "Patrimonio Consolidado"},
          {Ed_AcionesSuscritas, "Acciones Suscritas"}, {Ed_DepositoCaptacion, "Deposito / Captación"},
          {Ed_LetrasCredito, "Letras Credito"}, {Ed_Cuotas, "Cuotas Suscritas"}, {Ed_MontoCredito, "Monto Total Créditos Letra MM"},
          {Ed_NumeroCredito, "Numero de Créditos Letra"}, {Ed_MontoPromedioCredito, "Monto Prom. Créditos Letra MM"}})
        session::fields::makeNumber(amount, QString::fromUtf8(label));

    for (QComboBox* c : {Ed_Grupo, Ed_Matriz, Ed_Moneda}) {
        connect(c->lineEdit(), &QLineEdit::textEdited, c->lineEdit(), [c](const QString& t) {
            if (t != t.toUpper()) c->setEditText(t.toUpper());
        });
    }
    connect(Ed_Grupo->lineEdit(), &QLineEdit::editingFinished, this, [this] { checkGroup(); });
    connect(Ed_Matriz->lineEdit(), &QLineEdit::editingFinished, this, [this] { checkMatriz(); });
    connect(Ed_Moneda->lineEdit(), &QLineEdit::editingFinished, this, [this] { checkMoneda(); });
    connect(Btn_Busqueda, &QPushButton::clicked, this, [this] {
        QString codigo = Ed_Emisor->text();
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), core::DateOf(core::Now())))
            Ed_Emisor->setText(codigo.trimmed());
    });
}

void TFrmIngresoAntEmisor::openLookups() {
    try {
        session::reg::fillGeneralCodes(Ed_Grupo, QStringLiteral("GRUPOSEMP"));
        session::reg::fillLookup(Ed_Matriz, QStringLiteral("SELECT Codigo_Identidad FROM YQ_SYS_IDENTIDAD WHERE Juridico_Natural = 'J'"
                                                           " ORDER BY Codigo_Identidad"));
        session::reg::fillLookup(Ed_Moneda, QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I', 'P')"
                                                           " ORDER BY Cod_Moneda"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngresoAntEmisor::prepareInsert() {
    Btn_Busqueda->setEnabled(true);
    sMatriz.clear();
    sModeda_Instrum.clear();
    openLookups();
    for (QLineEdit* e : {Ed_Emisor, Ed_FechaDesde, Ed_FechaHasta}) e->clear();
    Ed_Emisor->setEnabled(true);
    Ed_FechaDesde->setEnabled(true);
    Ed_Grupo->setEditText(QString());
    Ed_Grupo->setEnabled(true);
    for (QLineEdit* e : {Ed_Patrimonio, Ed_PatrimonioConsolidado, Ed_AcionesSuscritas, Ed_DepositoCaptacion, Ed_LetrasCredito,
                         Ed_Cuotas, Ed_MontoCredito, Ed_NumeroCredito, Ed_MontoPromedioCredito})
        e->setText(amountText(0));
    Ed_Moneda->setEditText(sModeda_Instrum);
    Ed_Matriz->setEditText(sMatriz);
}

void TFrmIngresoAntEmisor::prepareModify(const EstadoEmisor& r) {
    sMatriz = r.MATRIZ;
    sModeda_Instrum = r.MON_PATRIMONIO;
    Btn_Busqueda->setEnabled(false);
    openLookups();
    Ed_Emisor->setText(r.EMISOR);
    Ed_FechaDesde->setText(dateText(r.FECHA_DESDE));
    Ed_FechaHasta->setText(dateText(r.FECHA_HASTA));
    Ed_Emisor->setEnabled(false);
    Ed_FechaDesde->setEnabled(false);
    Ed_Grupo->setEditText(r.GRUPO_EMISOR);
    Ed_Patrimonio->setText(amountText(r.PATRIMONIO));
    Ed_PatrimonioConsolidado->setText(amountText(r.PATRIMONIO_CON));
    Ed_AcionesSuscritas->setText(amountText(r.ACC_SUSCRITAS));
    Ed_DepositoCaptacion->setText(amountText(r.DEP_Y_CAP));
    Ed_LetrasCredito->setText(amountText(r.LH_DE_CREDITO));
    Ed_Cuotas->setText(amountText(r.CUOTAS_SUSCRITAS));
    Ed_MontoCredito->setText(amountText(r.MONTO_CREDITO));
    Ed_NumeroCredito->setText(amountText(r.NUMERO_CREDITO));
    Ed_MontoPromedioCredito->setText(amountText(r.PROMEDIO_CREDITO));
    Ed_Moneda->setEditText(sModeda_Instrum);
    Ed_Matriz->setEditText(sMatriz);
}

EstadoEmisor TFrmIngresoAntEmisor::row() const {
    EstadoEmisor r;
    r.EMISOR = Ed_Emisor->text().trimmed();
    r.FECHA_DESDE = fieldDate(Ed_FechaDesde);
    r.FECHA_HASTA = fieldDate(Ed_FechaHasta);
    r.PATRIMONIO = fieldAmount(Ed_Patrimonio);
    r.PATRIMONIO_CON = fieldAmount(Ed_PatrimonioConsolidado);
    r.ACC_SUSCRITAS = fieldAmount(Ed_AcionesSuscritas);
    r.DEP_Y_CAP = fieldAmount(Ed_DepositoCaptacion);
    r.LH_DE_CREDITO = fieldAmount(Ed_LetrasCredito);
    r.CUOTAS_SUSCRITAS = fieldAmount(Ed_Cuotas);
    r.MON_PATRIMONIO = Ed_Moneda->currentText().trimmed();
    r.GRUPO_EMISOR = Ed_Grupo->currentText().trimmed();
    r.MATRIZ = Ed_Matriz->currentText().trimmed();
    r.MONTO_CREDITO = fieldAmount(Ed_MontoCredito);
    r.NUMERO_CREDITO = fieldAmount(Ed_NumeroCredito);
    r.PROMEDIO_CREDITO = fieldAmount(Ed_MontoPromedioCredito);
    return r;
}

bool TFrmIngresoAntEmisor::checkGroup() {
    const QString grupo = Ed_Grupo->currentText().trimmed();
    if (grupo.isEmpty() || isGeneralCode(QStringLiteral("GRUPOSEMP"), grupo)) return true;
    bCerrar = false;
    return refuse(windowTitle(), QStringLiteral("Debe Ingresar Grupo Empresarial Valido"), Ed_Grupo);
}

bool TFrmIngresoAntEmisor::checkMatriz() {
    const QString matriz = Ed_Matriz->currentText().trimmed();
    if (matriz.isEmpty() ||
        exists(QStringLiteral("SELECT 1 FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :c AND Juridico_Natural = 'J'"), matriz))
        return true;
    bCerrar = false;
    return refuse(windowTitle(), QStringLiteral("Debe Ingresar Matriz Valido"), Ed_Matriz);
}

bool TFrmIngresoAntEmisor::checkMoneda() {
    const QString moneda = Ed_Moneda->currentText().trimmed();
    if (moneda.isEmpty() ||
        exists(QStringLiteral("SELECT 1 FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :c AND Tipo_Moneda IN ('M', 'I', 'P')"), moneda))
        return true;
    bCerrar = false;
    return refuse(windowTitle(), QStringLiteral("Debe Ingresar Moneda Valido"), Ed_Moneda);
}

bool TFrmIngresoAntEmisor::checkAccept() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    TDateTime desde = core::kNullDate;
    if (!core::TryStrToDate(Ed_FechaDesde->text().trimmed(), desde) || desde == core::kNullDate)
        return refuse(caption, QStringLiteral("Debe Ingresar Fecha Desde Válida"), Ed_FechaDesde);
    bool ok = true;
    if (Ed_Emisor->text().trimmed().isEmpty()) ok = refuse(caption, QStringLiteral("Debe Ingresar Emisor Válido"), Ed_Emisor);
    if (Ed_Grupo->currentText().trimmed().isEmpty()) ok = refuse(caption, QStringLiteral("Debe Ingresar Grupo Válido"), Ed_Grupo);
    if (Ed_Moneda->currentText().trimmed().isEmpty())
        ok = refuse(caption, QStringLiteral("Debe Ingresar Moneda Patrimonio "), Ed_Moneda);
    const double promedio = fieldAmount(Ed_MontoPromedioCredito);
    if (promedio > 0) {
        const double total = DM_Comun().Redondeo(2, fieldAmount(Ed_MontoCredito));
        const double numero = DM_Comun().Redondeo(2, fieldAmount(Ed_NumeroCredito));
        Ed_MontoCredito->setText(amountText(total));
        Ed_NumeroCredito->setText(amountText(numero));
        if (promedio != expectedAverageCredit(total, numero))
            ok = refuse(caption, QStringLiteral("Monto Promedio no corresponde, verifique el monto y numero de crédito "),
                        Ed_MontoPromedioCredito);
    }
    // A code refused on leaving its field is refused again here, so that it cannot be stored.
    return ok && checkGroup() && checkMatriz() && checkMoneda();
}

}  // namespace master_data
