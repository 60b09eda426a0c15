#include "session/dialogs/FrmConsolidaEmp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>

#include "core/Settings.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TwoListPicker.h"
#include "session/lookups/LookupSupport.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

using session::lookups::mainDb;
using session::lookups::prepareOnMainDb;

TFrmConsolidaEmpresa::TFrmConsolidaEmpresa(QWidget* parent)
    : session::TwoListDialog(QStringLiteral("FrmConsolidaEmpresa"), QStringLiteral("Selección de Carteras"), parent) {
    Cbo_Clasificacion = new QComboBox(this);
    Cbo_Clasificacion->setObjectName(QStringLiteral("Cbo_Clasificacion"));
    Cbo_Nodo = new QComboBox(this);
    Cbo_Nodo->setObjectName(QStringLiteral("Cbo_Nodo"));
    Cbo_Clasificacion->addItem(QString());
    Cbo_Clasificacion->addItems(session::portfolioClassifications());
    auto* row = new QHBoxLayout;
    row->addWidget(Cbo_Clasificacion);
    row->addWidget(Cbo_Nodo, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
    connect(Cbo_Clasificacion, &QComboBox::currentIndexChanged, this, [this] { fillNodes(); });
    connect(Cbo_Nodo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            chooseNode();
        }
    });
}

QString TFrmConsolidaEmpresa::classification() const {
    return Cbo_Nodo->currentIndex() < 0 ? QString() : Cbo_Clasificacion->currentText();
}

double TFrmConsolidaEmpresa::node() const {
    return Cbo_Nodo->currentData().toDouble();
}

QString TFrmConsolidaEmpresa::nodeDescription() const {
    return Cbo_Nodo->currentText();
}

void TFrmConsolidaEmpresa::fillNodes() {
    const QSignalBlocker quiet(Cbo_Nodo);
    Cbo_Nodo->clear();
    const QString code = Cbo_Clasificacion->currentText();
    if (code.isEmpty()) {
        return;
    }
    for (const auto& [nodo, descripcion] : session::classificationNodes(code)) {
        Cbo_Nodo->addItem(descripcion, nodo);
    }
    Cbo_Nodo->setCurrentIndex(-1);
}

// The node decides the choice: its portfolios chosen, every other pair offered again.
void TFrmConsolidaEmpresa::chooseNode() {
    const QStringList portfolios = session::portfoliosUnderNode(classification(), node());
    Seleccion->unchoose(Seleccion->chosenValues());
    QStringList values;
    for (const QString& value : Seleccion->availableValues()) {
        if (portfolios.contains(session::CompanyPortfolio::fromText(value).cartera)) {
            values.append(value);
        }
    }
    Seleccion->choose(values);
}

namespace session {

namespace {

const QString kSeparator = QStringLiteral(" - ");
const QString kCaption = QStringLiteral(" Informe Consolidado");
const QString kSection = QStringLiteral("Parametros Empresa");

QString companySection(const QString& sEmpresa) {
    return kSection + QLatin1Char(' ') + core::Trim(sEmpresa);
}

void readPairs(core::Query& query, QList<CompanyPortfolio>& pairs) {
    query.exec();
    while (query.next()) {
        pairs.append({core::Trim(query.asString(0)), core::Trim(query.asString(1))});
    }
}

QList<CompanyPortfolio> sectionPairs(const core::IniSettings& ini, const QString& section) {
    QList<CompanyPortfolio> pairs;
    for (const QString& key : ini.readSection(section)) {
        const CompanyPortfolio pair = CompanyPortfolio::fromText(ini.readString(section, key));
        if (!pair.empresa.isEmpty() && !pair.cartera.isEmpty()) {
            pairs.append(pair);
        }
    }
    return pairs;
}

QString settingsFile() {
    return core::Trim(DM_Variables_Menu().sArchivo_Ini);
}

}  // namespace

QString CompanyPortfolio::text() const {
    return empresa + kSeparator + cartera;
}

CompanyPortfolio CompanyPortfolio::fromText(const QString& text) {
    const qsizetype at = text.indexOf(kSeparator);
    if (at < 0) {
        return {};
    }
    return {core::Trim(text.left(at)), core::Trim(text.mid(at + kSeparator.size()))};
}

bool consolidationPairs(const QString& sPerfil, const QString& sEmpresa, QList<CompanyPortfolio>& pairs) {
    pairs.clear();
    const QString company = core::Trim(sEmpresa);
    core::Query profile =
        prepareOnMainDb(QStringLiteral("SELECT CONSOLIDA FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :COD_PERFIL"));
    profile.bind(QStringLiteral(":COD_PERFIL"), core::Trim(sPerfil));
    profile.exec();
    const QString level = profile.next() ? core::UpperCase(core::Trim(profile.asString(0))) : QStringLiteral("EMPRESA");

    if (level == QLatin1String("EMPRESA")) {
        core::Query query = prepareOnMainDb(QStringLiteral(
            "SELECT Cod_Empresa, Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa = :Empresa"
            " ORDER BY Cod_Empresa, Cod_Cartera"));
        query.bind(QStringLiteral(":Empresa"), company);
        readPairs(query, pairs);
        return true;
    }
    if (level != QLatin1String("HOLDING")) {
        DM_Comun().MensajeBox(kCaption,
                               QStringLiteral("No se ha definido nivel de consolidación para este perfil de usuario "));
        return false;
    }
    core::Query holding = prepareOnMainDb(
        QStringLiteral("SELECT Codigo_Holding FROM YQ_SYS_DEF_HOLDING WHERE Codigo_Empresa = :Empresa"));
    holding.bind(QStringLiteral(":Empresa"), company);
    holding.exec();
    if (!holding.next()) {
        DM_Comun().MensajeBox(kCaption, QStringLiteral("Empresa ") + sEmpresa +
                                             QStringLiteral(" no pertenece a ningun holding"));
        return false;
    }
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT c.Cod_Empresa, c.Cod_Cartera FROM YQ_SYS_DEF_HOLDING a, YQ_FIN_CARTERAS c"
        " WHERE a.Codigo_Holding = :Holding AND c.Cod_Empresa = a.Codigo_Empresa"
        " ORDER BY c.Cod_Empresa, c.Cod_Cartera"));
    query.bind(QStringLiteral(":Holding"), holding.asString(0));
    readPairs(query, pairs);
    return true;
}

QList<CompanyPortfolio> savedConsolidationPairs(const QString& sEmpresa) {
    if (settingsFile().isEmpty()) {
        return {};
    }
    const core::IniSettings ini(settingsFile());
    QList<CompanyPortfolio> pairs = sectionPairs(ini, companySection(sEmpresa));
    if (pairs.isEmpty()) {
        pairs = sectionPairs(ini, kSection);
    }
    return pairs;
}

void saveConsolidationPairs(const QString& sEmpresa, const QList<CompanyPortfolio>& pairs) {
    if (settingsFile().isEmpty()) {
        return;
    }
    core::IniSettings ini(settingsFile());
    const QString section = companySection(sEmpresa);
    ini.eraseSection(section);
    for (int i = 0; i < pairs.size(); ++i) {
        ini.writeString(section, QStringLiteral("Cartera%1").arg(i + 1), pairs[i].text());
    }
}

QStringList portfolioClassifications() {
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT DISTINCT Codigo_Clasif FROM YQ_SYS_CLASIF_OBJ WHERE Objeto = 'CARTERA' ORDER BY Codigo_Clasif"));
    return lookups::trimmedFirstColumn(query);
}

QList<QPair<double, QString>> classificationNodes(const QString& sCodigo_Clasif) {
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT Nodo, Descripcion_Nodo FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :Codigo_Objeto"
        " ORDER BY Nivel, Orden, Nodo"));
    query.bind(QStringLiteral(":Codigo_Objeto"), sCodigo_Clasif);
    query.exec();
    QList<QPair<double, QString>> nodes;
    while (query.next()) {
        nodes.append({query.asDouble(0), core::Trim(query.asString(1))});
    }
    return nodes;
}

QStringList portfoliosUnderNode(const QString& sCodigo_Clasif, double fNodo) {
    core::Query query = prepareOnMainDb(QStringLiteral(
        "SELECT Elemento FROM YQ_SYS_CLASIF_OBJ"
        " WHERE Objeto = 'CARTERA' AND Codigo_Clasif = :Codigo_Clasif AND Nodo = :Nodo"));
    query.bind(QStringLiteral(":Codigo_Clasif"), sCodigo_Clasif);
    query.bind(QStringLiteral(":Nodo"), fNodo);
    return lookups::trimmedFirstColumn(query);
}

void storeRunPairs(const QList<CompanyPortfolio>& pairs) {
    const qint64 pid = RunId();
    core::TransactionGuard guard(mainDb());
    core::Query clear = prepareOnMainDb(QStringLiteral("DELETE FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid"));
    clear.bind(QStringLiteral(":Pid"), pid);
    clear.exec();
    core::Query insert = prepareOnMainDb(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_EMPRESA (Pid, Empresa, Cartera) VALUES (:Pid, :Empresa, :Cartera)"));
    for (const CompanyPortfolio& pair : pairs) {
        insert.bind(QStringLiteral(":Pid"), pid);
        insert.bind(QStringLiteral(":Empresa"), pair.empresa);
        insert.bind(QStringLiteral(":Cartera"), pair.cartera);
        insert.exec();
    }
    guard.commit();
}

QList<CompanyPortfolio> runPairs() {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Empresa, Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid ORDER BY Empresa, Cartera"));
    query.bind(QStringLiteral(":Pid"), RunId());
    QList<CompanyPortfolio> pairs;
    readPairs(query, pairs);
    return pairs;
}

}  // namespace session

namespace FrmConsolidaEmp {

using session::CompanyPortfolio;

bool ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa) {
    // The pairs are what a consolidated run reads while it goes: no choice during a run, and none
    // made in vain, so the refusal comes before the chooser.
    if (!session::reg::mayWrite()) {
        return false;
    }
    QList<CompanyPortfolio> offered;
    try {
        if (!session::consolidationPairs(sPerfil, sEmpresa, offered)) {
            return false;
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    const QList<CompanyPortfolio> saved = session::savedConsolidationPairs(sEmpresa);
    QList<session::PickItem> available;
    QList<session::PickItem> chosen;
    for (const CompanyPortfolio& pair : offered) {
        (saved.contains(pair) ? chosen : available).append({pair.text(), pair.text()});
    }

    std::unique_ptr<TFrmConsolidaEmpresa> dialog;
    try {
        dialog = std::make_unique<TFrmConsolidaEmpresa>(QApplication::activeWindow());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    dialog->Seleccion->setItems(available, chosen);
    if (session::execModal(*dialog) != QDialog::Accepted) {
        return false;
    }
    QList<CompanyPortfolio> pairs;
    for (const QString& text : dialog->Seleccion->chosenValues()) {
        pairs.append(CompanyPortfolio::fromText(text));
    }
    if (pairs.isEmpty()) {
        return false;
    }
    const QString classification = dialog->classification();
    QList<CompanyPortfolio> rows = pairs;
    if (!classification.isEmpty()) {
        rows.append({classification, dialog->nodeDescription().left(10)});
    }
    try {
        session::storeRunPairs(rows);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
    if (!classification.isEmpty()) {
        DM_Variables_Menu().sGrupo_Cartera = classification;
    }
    session::saveConsolidationPairs(sEmpresa, pairs);
    return true;
}

void ParametrosEmpresas(const QString& sPerfil, const QString& sEmpresa, bool& ok) {
    ok = ParametrosEmpresas(sPerfil, sEmpresa);
}

void ConsolidaClick(QCheckBox* consolida, QComboBox* cartera) {
    if (!consolida->isChecked()) {
        cartera->setEditText(QString());
        cartera->setEnabled(true);
        return;
    }
    // Refused during a run, the tick is undone and the portfolio typed stays.
    if (!session::reg::mayWrite(consolida)) {
        const QSignalBlocker quiet(consolida);
        consolida->setChecked(false);
        return;
    }
    bool ok = false;
    try {
        ok = ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    if (ok) {
        cartera->setEditText(QStringLiteral("CONSOLIDA"));
        cartera->setEnabled(false);
    } else {
        consolida->setChecked(false);
        cartera->setEditText(QString());
        cartera->setEnabled(true);
        cartera->setFocus();
    }
}

}  // namespace FrmConsolidaEmp
