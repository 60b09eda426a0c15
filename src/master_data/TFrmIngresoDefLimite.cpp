// unity-build: separate (its file-local names repeat those of a file beside it)
#include "master_data/TFrmIngresoDefLimite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "master_data/Lookups.h"
#include "master_data/WindowControls.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/register/TreeLookup.h"
#include "session/startup/RunId.h"

namespace master_data {

using session::reg::lookupField;
using session::reg::refuse;

namespace {

const QString kNemotec = QStringLiteral("NEMOTEC");

QString runIdText() { return QString::number(session::RunId()); }

// Drops the tickers chosen in this run, which are kept as process parameters.
void deleteTickerChoice(core::Database& db) {
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :p AND Parametro = :n"));
    del.bind(QStringLiteral(":p"), runIdText());
    del.bind(QStringLiteral(":n"), kNemotec);
    del.exec();
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

}  // namespace

TFrmIngresoDefLimite::TFrmIngresoDefLimite(LimitTables& tables, const LimitKey& key, bool codeEnabled, QWidget* parent)
    : QDialog(parent), tables_(tables), key_(key) {
    setObjectName(QStringLiteral("FrmIngresoDefLimite"));
    setWindowTitle(QStringLiteral("Definición de Límites "));
    auto* form = new QFormLayout;
    Cbo_Codigo_RTPR = lookupField(this, QStringLiteral("Cbo_Codigo_RTPR"));
    Cbo_Codigo_RTPR->setEnabled(codeEnabled);
    form->addRow(QStringLiteral("RT y PR :"), Cbo_Codigo_RTPR);
    Chk_Incluye_Sin_Clasif = check(this, "Chk_Incluye_Sin_Clasif", QStringLiteral("Incluye Sin Clasif.Riesgo"));
    Chk_Sin_Pres_Bursatil = check(this, "Chk_Sin_Pres_Bursatil", QStringLiteral("Acciones Sin Presencia Bursátil"));
    form->addRow(Chk_Incluye_Sin_Clasif);
    form->addRow(Chk_Sin_Pres_Bursatil);
    Cbo_Clasificadora_Riesgo = lookupField(this, QStringLiteral("Cbo_Clasificadora_Riesgo"));
    Cbo_Clasif_Riesgo = lookupField(this, QStringLiteral("Cbo_Clasif_Riesgo"));
    Cbo_Operacion = lookupField(this, QStringLiteral("Cbo_Operacion"));
    Chk_Aplica_Equiv = check(this, "Chk_Aplica_Equiv", QStringLiteral("Aplicada sobre Equivalencia de Clasif.Riesgo"));
    Ed_Presencia_Bursatil = namedEdit(this, "Ed_Presencia_Bursatil");
    form->addRow(QStringLiteral("Clasificadora :"), Cbo_Clasificadora_Riesgo);
    form->addRow(QStringLiteral("Clasificación de Riesgo :"), Cbo_Clasif_Riesgo);
    form->addRow(QStringLiteral("Operación :"), Cbo_Operacion);
    form->addRow(Chk_Aplica_Equiv);
    form->addRow(QStringLiteral("Presencia Bursátil :"), Ed_Presencia_Bursatil);
    Cbo_Nacion = lookupField(this, QStringLiteral("Cbo_Nacion"));
    form->addRow(QStringLiteral("Nación Emisor :"), Cbo_Nacion);
    Ed_Emisor = namedEdit(this, "Ed_Emisor");
    Btn_Emisor = new QPushButton(QStringLiteral("..."), this);
    Btn_Emisor->setObjectName(QStringLiteral("Btn_Emisor"));
    auto* emisor = new QHBoxLayout;
    emisor->addWidget(Ed_Emisor);
    emisor->addWidget(Btn_Emisor);
    form->addRow(QStringLiteral("Emisor :"), emisor);
    Lbl_Estrategia = new QLabel(QStringLiteral("Estrategia :"), this);
    Cbo_Estrategia = lookupField(this, QStringLiteral("Cbo_Estrategia"));
    form->addRow(Lbl_Estrategia, Cbo_Estrategia);
    Cbo_Operador_Motivo = lookupField(this, QStringLiteral("Cbo_Operador_Motivo"));
    Cbo_Motivo = lookupField(this, QStringLiteral("Cbo_Motivo"));
    form->addRow(QStringLiteral("Operador Motivo :"), Cbo_Operador_Motivo);
    form->addRow(QStringLiteral("Codigo Motivo :"), Cbo_Motivo);
    Cbo_Operador_Duration = lookupField(this, QStringLiteral("Cbo_Operador_Duration"));
    Ed_Duration = namedEdit(this, "Ed_Duration");
    form->addRow(QStringLiteral("Operador Duration :"), Cbo_Operador_Duration);
    form->addRow(QStringLiteral("Valor Duration :"), Ed_Duration);
    Ed_Anos_Vcto = namedEdit(this, "Ed_Anos_Vcto");
    Cbo_Operador_Plazo = lookupField(this, QStringLiteral("Cbo_Operador_Plazo"));
    Cbo_Fecha_Ref_Vcto = lookupField(this, QStringLiteral("Cbo_Fecha_Ref_Vcto"));
    form->addRow(QStringLiteral("Años al Vcto. :"), Ed_Anos_Vcto);
    session::fields::makeNumber(Ed_Presencia_Bursatil, QStringLiteral("Presencia Bursátil"));
    session::fields::makeNumber(Ed_Duration, QStringLiteral("Valor Duration"));
    session::fields::makeNumber(Ed_Anos_Vcto, QStringLiteral("Años al Vcto."));
    form->addRow(QStringLiteral("Operación :"), Cbo_Operador_Plazo);
    form->addRow(QStringLiteral("Fecha Referencia :"), Cbo_Fecha_Ref_Vcto);
    Cbo_Clasif_251 = lookupField(this, QStringLiteral("Cbo_Clasif_251"));
    Tree_Nodo = new session::reg::TreeLookup(this);
    Tree_Nodo->setObjectName(QStringLiteral("Tree_Nodo"));
    form->addRow(QStringLiteral("Tipo Clasificacion :"), Cbo_Clasif_251);
    form->addRow(QStringLiteral("Clasificación :"), Tree_Nodo);
    Btn_Nemotecnicos = new QPushButton(QStringLiteral("Nemotécnicos"), this);
    Btn_Nemotecnicos->setObjectName(QStringLiteral("Btn_Nemotecnicos"));
    form->addRow(Btn_Nemotecnicos);

    formOverAcceptCancel(this, form, Btn_Aceptar, Btn_Cancelar);

    bool estrategia = false;
    try {
        session::reg::fillLookup(Cbo_Codigo_RTPR, QStringLiteral("SELECT DISTINCT Codigo_RTPR FROM YQ_SUP_251_RTPR ORDER BY Codigo_RTPR"));
        session::reg::fillLookup(Cbo_Clasificadora_Riesgo, ratingAgencies(core::kNullDate));
        session::reg::fillGeneralCodes(Cbo_Clasif_Riesgo, QStringLiteral("SERIES"));
        for (QComboBox* c : {Cbo_Operacion, Cbo_Operador_Duration, Cbo_Operador_Plazo})
            session::reg::fillGeneralCodes(c, QStringLiteral("OPECLASIF"));
        session::reg::fillGeneralCodes(Cbo_Nacion, QStringLiteral("TIPNAC"));
        session::reg::fillGeneralCodes(Cbo_Estrategia, QStringLiteral("ESTRATEGIA"));
        session::reg::fillGeneralCodes(Cbo_Operador_Motivo, QStringLiteral("OPESTRING"));
        session::reg::fillGeneralCodes(Cbo_Motivo, QStringLiteral("MOTINV"));
        session::reg::fillLookup(Cbo_Fecha_Ref_Vcto, QStringLiteral("SELECT Codigo_Tratam FROM YQ_SYS_TRATAM ORDER BY Codigo_Tratam"));
        session::reg::fillLookup(Cbo_Clasif_251, classificationObjectsSql(), {{QStringLiteral(":Uso"), QStringLiteral("NEMOTECNIC")}});
        QString valor;
        estrategia = DM_Comun().Busca_param_proceso(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("DUOMDRF01"), valor);
        Btn_Nemotecnicos->setVisible(DM_Comun().transaccion_implica(QStringLiteral("LIMITES"), QStringLiteral("SBS")));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Lbl_Estrategia->setVisible(estrategia);
    Cbo_Estrategia->setVisible(estrategia);

    binding_.add(QStringLiteral("Codigo_RTPR"), Cbo_Codigo_RTPR);
    binding_.add(QStringLiteral("Incluye_Sin_Clasif"), Chk_Incluye_Sin_Clasif);
    binding_.add(QStringLiteral("Sin_Pres_Bursatil"), Chk_Sin_Pres_Bursatil);
    binding_.add(QStringLiteral("Clasificadora_Riesgo"), Cbo_Clasificadora_Riesgo);
    binding_.add(QStringLiteral("Clasif_Riesgo"), Cbo_Clasif_Riesgo);
    binding_.add(QStringLiteral("Operacion"), Cbo_Operacion);
    binding_.addCheck(QStringLiteral("Aplica_Equiv"), Chk_Aplica_Equiv, QStringLiteral(" "));
    binding_.add(QStringLiteral("Presencia_Bursatil"), Ed_Presencia_Bursatil);
    binding_.add(QStringLiteral("Nacion"), Cbo_Nacion);
    binding_.add(QStringLiteral("Emisor"), Ed_Emisor);
    binding_.add(QStringLiteral("Estrategia"), Cbo_Estrategia);
    binding_.add(QStringLiteral("Operador_Motivo"), Cbo_Operador_Motivo);
    binding_.add(QStringLiteral("Motivo"), Cbo_Motivo);
    binding_.add(QStringLiteral("Operador_Duration"), Cbo_Operador_Duration);
    binding_.add(QStringLiteral("Duration"), Ed_Duration);
    binding_.add(QStringLiteral("Anos_Vcto"), Ed_Anos_Vcto);
    binding_.add(QStringLiteral("Operador_Plazo"), Cbo_Operador_Plazo);
    binding_.add(QStringLiteral("Fecha_Ref_Vcto"), Cbo_Fecha_Ref_Vcto);
    binding_.add(QStringLiteral("Clasif_251"), Cbo_Clasif_251);
    binding_.show(tables_.detail);
    const auto loadNodes = [this] {
        try {
            Tree_Nodo->load(classificationNodes(Cbo_Clasif_251->currentText()));
        } catch (const core::DbError& error) {
            DM_Comun().ShowError(error);
        }
    };
    loadNodes();
    session::reg::FieldBinding nodo;
    nodo.add(QStringLiteral("Nodo"), Tree_Nodo);
    nodo.show(tables_.detail);

    connect(Cbo_Clasif_251, &QComboBox::currentTextChanged, this, loadNodes);
    connect(Cbo_Clasificadora_Riesgo, &QComboBox::currentTextChanged, this, &TFrmIngresoDefLimite::agencyChanged);
    connect(Btn_Emisor, &QPushButton::clicked, this, [this] {
        QString codigo = Ed_Emisor->text();
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), core::DateOf(core::Now())))
            Ed_Emisor->setText(codigo);
    });
    connect(Btn_Nemotecnicos, &QPushButton::clicked, this, &TFrmIngresoDefLimite::chooseTickers);
    clearTickerChoice();
}

void TFrmIngresoDefLimite::clearTickerChoice() {
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        core::TransactionGuard guard(db);
        deleteTickerChoice(db);
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngresoDefLimite::agencyChanged() {
    // The ratings offered are the chosen agency's scale.
    const QString agency = Cbo_Clasificadora_Riesgo->currentText().trimmed();
    const QString kept = Cbo_Clasif_Riesgo->currentText();
    try {
        session::reg::fillGeneralCodes(Cbo_Clasif_Riesgo, agency.isEmpty() ? QStringLiteral("SERIES") : agency);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Cbo_Clasif_Riesgo->setEditText(isVisible() ? QString() : kept);
}

void TFrmIngresoDefLimite::chooseTickers() {
    const QString rtpr = Cbo_Codigo_RTPR->currentText().trimmed();
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        core::TransactionGuard guard(db);
        deleteTickerChoice(db);
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES (:p, :n, :v)"));
        QStringList tickers;
        for (int r : tables_.nemo.rows()) {
            if (tables_.nemo.at(r, QStringLiteral("Codigo_RTPR")).asString().trimmed() != rtpr) continue;
            const QString ticker = tables_.nemo.at(r, QStringLiteral("Nemotecnico")).asString().trimmed();
            if (tickers.contains(ticker)) continue;
            tickers << ticker;
            ins.bind(QStringLiteral(":p"), runIdText());
            ins.bind(QStringLiteral(":n"), kNemotec);
            ins.bind(QStringLiteral(":v"), ticker);
            ins.exec();
        }
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    Frm_SeleccionDatos::SeleccionParametrosMult(QStringLiteral("yq_fin_nem_rfija"), QStringLiteral("yq_fin_nem_rvari"),
                                                QStringLiteral("CODIGO_NEMOTECNICO"), kNemotec, QStringLiteral("1=1"),
                                                QStringLiteral("1=1"));
}

bool TFrmIngresoDefLimite::checkAccept() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    if (Cbo_Codigo_RTPR->currentText().trimmed().isEmpty())
        return refuse(caption, QStringLiteral(" Debe Ingresar Código de RT. PR."), Cbo_Codigo_RTPR);
    return checkRatingFilter(caption, Cbo_Clasif_Riesgo, Cbo_Operacion, Chk_Incluye_Sin_Clasif,
                             Cbo_Clasificadora_Riesgo);
}

void TFrmIngresoDefLimite::done(int result) {
    if (result == QDialog::Accepted) {
        bCerrar = checkAccept();
        if (!bCerrar) return;
        binding_.store(tables_.detail);
        core::MemTable& detail = tables_.detail;
        if (!Cbo_Clasif_251->currentText().trimmed().isEmpty() && !Tree_Nodo->key().isEmpty()) {
            detail.field(QStringLiteral("Nodo")).setAsFloat(Tree_Nodo->key().toDouble());
            detail.field(QStringLiteral("Descripcion")).setAsString(Tree_Nodo->currentText().trimmed());
        } else {
            detail.field(QStringLiteral("Clasif_251")).setAsString(QString());
            detail.field(QStringLiteral("Descripcion")).setAsString(QString());
            detail.field(QStringLiteral("Nodo")).setAsFloat(0);
        }
        takeTickerChoice(tables_, key_, Cbo_Codigo_RTPR->currentText().trimmed());
    }
    bCerrar = true;
    QDialog::done(result);
}

void takeTickerChoice(LimitTables& tables, const LimitKey& key, const QString& rtpr) {
    core::MemTable& nemo = tables.nemo;
    nemo.first();
    while (!nemo.eof() && nemo.recordCount() > 0) {
        if (nemo.field(QStringLiteral("Codigo_RTPR")).asString().trimmed() == rtpr) {
            nemo.deleteRow();
            if (nemo.recordCount() == 0) break;
        } else {
            nemo.next();
        }
    }
    try {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        core::Query q = db.query();
        q.prepare(QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :p AND Parametro = :n ORDER BY Valor"));
        q.bind(QStringLiteral(":p"), runIdText());
        q.bind(QStringLiteral(":n"), kNemotec);
        q.exec();
        while (q.next()) {
            nemo.append();
            nemo.field(QStringLiteral("Proceso")).setAsString(key.Proceso);
            nemo.field(QStringLiteral("Codigo_Limite")).setAsString(key.Codigo_Limite);
            nemo.field(QStringLiteral("fecha_Desde")).setAsDate(key.Fecha_Desde);
            nemo.field(QStringLiteral("Codigo_RTPR")).setAsString(rtpr);
            nemo.field(QStringLiteral("Nemotecnico")).setAsString(q.asString(0).trimmed());
            nemo.post();
        }
        q.finish();
        core::TransactionGuard guard(db);
        deleteTickerChoice(db);
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

}  // namespace master_data
