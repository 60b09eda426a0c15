#include "master_data/TFrmValoresCpaMdo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "master_data/Lookups.h"
#include "master_data/WindowControls.h"
#include "reports/export/QueryExports.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::refuse;

namespace {

const QString kDbTitle = QStringLiteral("ERROR de BASE de DATOS");
const QString kDeleteError = QStringLiteral("Error al Borrar Registro de Tabla YQ_SUP_VALUAC");

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets) r->addWidget(w);
    return r;
}

QString issuerName(const QString& code) {
    if (code.trimmed().isEmpty()) return {};
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE CODIGO_IDENTIDAD = :c AND JURIDICO_NATURAL = 'J'"));
    q.bind(QStringLiteral(":c"), code.trimmed());
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

QString nameOrDots(const QString& name) { return name.isEmpty() ? QStringLiteral("...") : name; }

}  // namespace

TFrmValoresCpaMdo::TFrmValoresCpaMdo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmValoresCpaMdo"));
    setWindowTitle(QStringLiteral("Tipo Valorización"));
    resize(350, 518);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    BTN_Insertar = namedButton(this, toolbar, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = namedButton(this, toolbar, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar"));
    BTN_Modificar = namedButton(this, toolbar, "BTN_Modificar", QStringLiteral("Modificar"), QStringLiteral("Modificar"));
    BTN_Confirma = namedButton(this, toolbar, "BTN_Confirma", QStringLiteral("Grabar"), QStringLiteral("Grabar"));
    BTN_Cancela = namedButton(this, toolbar, "BTN_Cancela", QStringLiteral("Cancelar"), QStringLiteral("Modificar"));
    BTN_Excel = namedButton(this, toolbar, "BTN_Excel", QStringLiteral("Excel"), QStringLiteral("Modificar"));
    BTN_Salir = namedButton(this, toolbar, "BTN_Salir", QStringLiteral("Salir"));
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* form = new QFormLayout;
    edProceso = session::reg::lookupField(this, QStringLiteral("edProceso"), QStringLiteral("Proceso"), QStringLiteral("Procesos"));
    BTN_Buscar = namedButton(this, nullptr, "BTN_Buscar", QStringLiteral("..."), QStringLiteral("Buscar Registros"));
    form->addRow(QStringLiteral("Proceso :"), row({edProceso, BTN_Buscar}));
    edEmpresa = upperField(this, "edEmpresa", 10);
    edEmpresaBtn = holdingCompanyButton(this, edEmpresa, "edEmpresaBtn");
    form->addRow(QStringLiteral("Empresa :"), row({edEmpresa, edEmpresaBtn}));
    edCartera = session::reg::lookupField(this, QStringLiteral("edCartera"), QStringLiteral("Cartera"), QStringLiteral("Carteras"));
    form->addRow(QStringLiteral("Cartera :"), edCartera);
    edPais = session::reg::lookupField(this, QStringLiteral("edPais"), QStringLiteral("Pais"), QStringLiteral("Paises"));
    form->addRow(QStringLiteral("Pais :"), edPais);
    EdEmisor = upperField(this, "EdEmisor", 10);
    EdEmisorBtn = namedButton(this, nullptr, "EdEmisorBtn", QStringLiteral("..."));
    LblRazonSocial = new QLabel(QStringLiteral("..."), this);
    LblRazonSocial->setObjectName(QStringLiteral("LblRazonSocial"));
    form->addRow(QStringLiteral("Emisor :"), row({EdEmisor, EdEmisorBtn, LblRazonSocial}));
    EdInstrumento = session::reg::lookupField(this, QStringLiteral("EdInstrumento"), QStringLiteral("Instrumento"),
                                              QStringLiteral("Instrumentos"));
    LblInstrumento = new QLabel(QStringLiteral("..."), this);
    LblInstrumento->setObjectName(QStringLiteral("LblInstrumento"));
    form->addRow(QStringLiteral("Instrumento :"), row({EdInstrumento, LblInstrumento}));
    edSerie = upperField(this, "edSerie", 10);
    BTN_Busca_Series = namedButton(this, nullptr, "BTN_Busca_Series", QStringLiteral("..."));
    form->addRow(QStringLiteral("Serie :"), row({edSerie, BTN_Busca_Series}));
    EdMotivo = session::reg::lookupField(this, QStringLiteral("EdMotivo"), QStringLiteral("Motivo"), QStringLiteral("Motivos"));
    form->addRow(QStringLiteral("Motivo :"), EdMotivo);
    EdTipoValuacion = session::reg::lookupField(this, QStringLiteral("EdTipoValuacion"), QStringLiteral("Valorizacion"),
                                                QStringLiteral("Valorizaciones"));
    form->addRow(QStringLiteral("Valorización :"), EdTipoValuacion);
    Ed_Desde = session::fields::dateField(this, QStringLiteral("Ed_Desde"), QStringLiteral("Fecha Desde"));
    Ed_Hasta = session::fields::dateField(this, QStringLiteral("Ed_Hasta"), QStringLiteral("Fecha Hasta"));
    form->addRow(QStringLiteral("Desde :"), Ed_Desde);
    form->addRow(QStringLiteral("Hasta :"), Ed_Hasta);
    layout->addLayout(form);

    try {
        buildCompanies();
        session::reg::fillGeneralCodes(edProceso, QStringLiteral("PROCVAL"));
        session::reg::fillLookup(edPais, QStringLiteral("SELECT COD_PAIS FROM YQ_SYS_PAIS ORDER BY COD_PAIS"));
        session::reg::fillLookup(EdInstrumento,
                                 QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
        session::reg::fillGeneralCodes(EdMotivo, QStringLiteral("MOTINV"));
        session::reg::fillGeneralCodes(EdTipoValuacion, QStringLiteral("TIPVALSUP"));
        fillPortfolios();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }

    using State = session::reg::RecordEditor::State;
    editor_.show = [this](State s) {
        const bool inserting = s == State::Inserting;
        const bool open = inserting || s == State::Editing;
        for (QWidget* w : {static_cast<QWidget*>(edProceso), static_cast<QWidget*>(edEmpresa), static_cast<QWidget*>(edEmpresaBtn),
                           static_cast<QWidget*>(Ed_Desde)})
            w->setEnabled(inserting);
        for (QWidget* w : {static_cast<QWidget*>(edCartera), static_cast<QWidget*>(edPais), static_cast<QWidget*>(EdEmisor),
                           static_cast<QWidget*>(EdEmisorBtn), static_cast<QWidget*>(EdInstrumento),
                           static_cast<QWidget*>(edSerie), static_cast<QWidget*>(BTN_Busca_Series),
                           static_cast<QWidget*>(EdMotivo), static_cast<QWidget*>(EdTipoValuacion)})
            w->setEnabled(open);
        // The end date stays editable whatever the state.
        Ed_Hasta->setEnabled(true);
        BTN_Buscar->setEnabled(!open);
    };
    editor_.clear = [this] { clearScreen(); };
    editor_.validate = [this] { return checkFields(); };
    editor_.hasUnsavedChanges = [this] { return !edProceso->currentText().trimmed().isEmpty(); };
    editor_.show(State::Empty);

    connect(BTN_Buscar, &QPushButton::clicked, this, &TFrmValoresCpaMdo::search);
    connect(BTN_Insertar, &QPushButton::clicked, this, [this] {
        if (!editor_.beginInsert()) return;
        remembered_ = false;
        edProceso->setFocus(Qt::OtherFocusReason);
    });
    connect(BTN_Modificar, &QPushButton::clicked, this, [this] {
        if (editor_.beginEdit()) edCartera->setFocus(Qt::OtherFocusReason);
    });
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] {
        editor_.cancel();
        remembered_ = false;
    });
    connect(BTN_Confirma, &QPushButton::clicked, this, &TFrmValoresCpaMdo::save);
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] {
        const ValuationType shown = rowOnScreen();
        if (editor_.remove(windowTitle(), QStringLiteral("¿Está seguro de borrar el registro?"), [&shown](core::Database& db) {
                session::reg::refuseOnError(kDbTitle, kDeleteError, [&] { deleteValuationRow(db, shown); });
            }))
            remembered_ = false;
    });
    connect(BTN_Excel, &QPushButton::clicked, this, [this] {
        // The export lets the window's events through: the window stays until it ends.
        const session::RunningForm run(*this);
        if (!run)
            return;
        reports::exportQueryRows(QStringLiteral("SELECT * FROM YQ_SUP_VALUAC"), {}, QStringLiteral("METODOS DE VALORIZACION"));
    });
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(edEmpresa, &QLineEdit::textChanged, this, [this] { fillPortfolios(); });
    connect(EdEmisorBtn, &QPushButton::clicked, this, [this] {
        if (!editor_.open()) return;
        QString codigo = EdEmisor->text();
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), core::DateOf(core::Now()))) {
            EdEmisor->setText(codigo.trimmed());
            showNames();
        }
    });
    connect(EdEmisor, &QLineEdit::editingFinished, this, &TFrmValoresCpaMdo::showNames);
    connect(EdInstrumento->lineEdit(), &QLineEdit::editingFinished, this, &TFrmValoresCpaMdo::showNames);
    connect(BTN_Busca_Series, &QPushButton::clicked, this, &TFrmValoresCpaMdo::searchSeries);
}

void TFrmValoresCpaMdo::buildCompanies() {
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    companies = QStringList{empresa};
    core::Query perfil = dmBaseDatos().Conexion_BaseDatos.query();
    perfil.prepare(QStringLiteral("SELECT CONSOLIDA FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :perfil"));
    perfil.bind(QStringLiteral(":perfil"), DM_Variables_Menu().sperfil_usuario.trimmed());
    perfil.exec();
    if (!perfil.next() || perfil.asString(0).trimmed() != QLatin1String("HOLDING")) return;
    core::Query holding = dmBaseDatos().Conexion_BaseDatos.query();
    holding.prepare(QStringLiteral("SELECT b.Codigo_Empresa FROM YQ_SYS_DEF_HOLDING a JOIN YQ_SYS_DEF_HOLDING b"
                                   " ON b.Codigo_Holding = a.Codigo_Holding WHERE a.Codigo_Empresa = :empresa"
                                   " ORDER BY b.Codigo_Empresa"));
    holding.bind(QStringLiteral(":empresa"), empresa);
    holding.exec();
    while (holding.next()) {
        const QString code = holding.asString(0).trimmed();
        if (!companies.contains(code)) companies << code;
    }
}

void TFrmValoresCpaMdo::fillPortfolios() {
    const QString empresa = edEmpresa->text().trimmed();
    const QStringList owners = empresa.isEmpty() ? companies : QStringList{empresa};
    QStringList marks;
    core::Params params;
    for (int i = 0; i < owners.size(); ++i) {
        marks << QStringLiteral(":e%1").arg(i);
        params.append({marks.last(), owners[i]});
    }
    const QString kept = edCartera->currentText();
    try {
        session::reg::fillLookup(edCartera,
                                 QStringLiteral("SELECT DISTINCT Cod_Cartera FROM YQ_FIN_CARTERAS WHERE Cod_Empresa IN (%1)"
                                                " ORDER BY Cod_Cartera")
                                     .arg(marks.join(QStringLiteral(", "))),
                                 params);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    edCartera->setEditText(kept);
}

void TFrmValoresCpaMdo::clearScreen() {
    for (QComboBox* c : {edProceso, edCartera, edPais, EdInstrumento, EdMotivo, EdTipoValuacion}) c->setEditText(QString());
    for (QLineEdit* e : {edEmpresa, EdEmisor, edSerie, Ed_Desde, Ed_Hasta}) e->clear();
    LblRazonSocial->setText(QStringLiteral("..."));
    LblInstrumento->setText(QStringLiteral("..."));
}

void TFrmValoresCpaMdo::showNames() {
    try {
        LblRazonSocial->setText(nameOrDots(issuerName(EdEmisor->text())));
        LblInstrumento->setText(nameOrDots(instrumentName(EdInstrumento->currentText().trimmed())));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

ValuationType TFrmValoresCpaMdo::rowOnScreen() const {
    ValuationType r;
    r.Proceso = edProceso->currentText().trimmed();
    r.Empresa = edEmpresa->text().trimmed();
    r.Cartera = edCartera->currentText().trimmed();
    r.Pais = edPais->currentText().trimmed();
    r.Emisor = EdEmisor->text().trimmed();
    r.Instrumento = EdInstrumento->currentText().trimmed();
    r.Serie = edSerie->text().trimmed();
    r.Motivo = EdMotivo->currentText().trimmed();
    r.Valorizacion = EdTipoValuacion->currentText().trimmed();
    r.Fecha_Desde = session::fields::dateOf(Ed_Desde).value_or(core::kNullDate);
    r.Fecha_Hasta = session::fields::dateOf(Ed_Hasta).value_or(core::kNullDate);
    return r;
}

void TFrmValoresCpaMdo::showFound(const ValuationType& r) {
    if (editor_.open()) editor_.cancel();
    clearScreen();
    edProceso->setEditText(r.Proceso);
    edEmpresa->setText(r.Empresa);
    edCartera->setEditText(r.Cartera);
    edPais->setEditText(r.Pais);
    EdEmisor->setText(r.Emisor);
    EdInstrumento->setEditText(r.Instrumento);
    edSerie->setText(r.Serie);
    EdMotivo->setEditText(r.Motivo);
    EdTipoValuacion->setEditText(r.Valorizacion);
    Ed_Desde->setText(session::reg::dateText(r.Fecha_Desde));
    if (r.Fecha_Hasta != core::kNullDate) Ed_Hasta->setText(session::reg::dateText(r.Fecha_Hasta));
    showNames();
    found_ = r;
    remembered_ = true;
    editor_.browse();
}

void TFrmValoresCpaMdo::search() {
    session::SearchQuery q;
    q.caption = QStringLiteral("Métodos de Valorización");
    q.sql = QStringLiteral("SELECT PROCESO, EMPRESA, CARTERA, PAIS, EMISOR, INSTRUMENTO, MOTIVO, VALORIZACION, SERIE, FECHA_DESDE,"
                           " FECHA_HASTA FROM YQ_SUP_VALUAC ORDER BY PROCESO, EMPRESA, CARTERA, PAIS, EMISOR, INSTRUMENTO,"
                           " MOTIVO, VALORIZACION, SERIE, FECHA_DESDE, FECHA_HASTA");
    q.dateColumns = QStringList{QStringLiteral("FECHA_DESDE"), QStringLiteral("FECHA_HASTA")};
    const std::optional<QVariantList> chosen = session::searchRow(q);
    if (!chosen) return;
    const QVariantList& v = *chosen;
    ValuationType r;
    QString* texts[] = {&r.Proceso, &r.Empresa, &r.Cartera, &r.Pais, &r.Emisor, &r.Instrumento, &r.Motivo, &r.Valorizacion, &r.Serie};
    for (int i = 0; i < 9; ++i) *texts[i] = v.value(i).toString().trimmed();
    r.Fecha_Desde = v.value(9).isNull() ? core::kNullDate : v.value(9).toDouble();
    r.Fecha_Hasta = v.value(10).isNull() ? core::kNullDate : v.value(10).toDouble();
    showFound(r);
}

void TFrmValoresCpaMdo::searchSeries() {
    if (!editor_.open()) return;
    session::SearchQuery q;
    q.caption = QStringLiteral("Series");
    q.sql = QStringLiteral("SELECT DISTINCT d.Codigo_Emisor AS \"Código Emisor\", i.RAZON_SOCIAL_PAT AS \"Razón Social\","
                           " d.Codigo_Instrumento AS \"Código Instrumento\", n.NOM_INSTRUMENTO AS \"Descripción Instrumento\","
                           " d.Serie AS \"Serie\" FROM YQ_FIN_DESCRIPTOR d"
                           " LEFT JOIN YQ_SYS_IDENTIDAD i ON i.CODIGO_IDENTIDAD = d.Codigo_Emisor"
                           " LEFT JOIN YQ_FIN_INSTRUM n ON n.COD_INSTRUMENTO = d.Codigo_Instrumento WHERE 1 = 1");
    const QString emisor = EdEmisor->text().trimmed();
    if (!emisor.isEmpty()) {
        session::andEqualsWhenGiven(q.sql, q.params, QStringLiteral("d.Codigo_Emisor"), QStringLiteral(":emisor"), emisor);
        session::andEqualsWhenGiven(q.sql, q.params, QStringLiteral("d.Codigo_Instrumento"), QStringLiteral(":instrumento"),
                                    EdInstrumento->currentText());
    }
    q.sql += QStringLiteral(" ORDER BY 1, 3, 5");
    const std::optional<QVariantList> chosen = session::searchRow(q);
    if (!chosen) return;
    EdEmisor->setText(chosen->value(0).toString().trimmed());
    EdInstrumento->setEditText(chosen->value(2).toString().trimmed());
    edSerie->setText(chosen->value(4).toString().trimmed());
    showNames();
    EdMotivo->setFocus(Qt::OtherFocusReason);
}

bool TFrmValoresCpaMdo::checkFields() {
    const QString caption = windowTitle();
    if (!session::fields::checkFields(this, caption)) return false;
    const ValuationType r = rowOnScreen();
    if (r.Empresa.isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Empresa \nNo se Grabará Registro"), edEmpresa);
    if (r.Proceso.isEmpty()) return refuse(caption, QStringLiteral("Debe ingresar Tipo Proceso\nNo se Grabará Registro"), edProceso);
    if (r.Fecha_Desde == core::kNullDate)
        return refuse(caption, QStringLiteral("Debe ingresar Fecha Desde\nNo se Grabará Registro"), Ed_Desde);
    if (r.Valorizacion.isEmpty())
        return refuse(caption, QStringLiteral("Debe ingresar Tipo Valorización\nNo se Grabará Registro"), EdTipoValuacion);
    if (r.Cartera.isEmpty() && r.Pais.isEmpty() && r.Motivo.isEmpty() && r.Instrumento.isEmpty() && r.Emisor.isEmpty())
        return refuse(caption,
                      QStringLiteral("Debe ingresar a lo menos Cartera, Pais, Emisor, Instrumento o Motivo\nNo se Grabará Registro"));
    return true;
}

void TFrmValoresCpaMdo::save() {
    const ValuationType row = rowOnScreen();
    // The row found keeps the company shown (the company is locked while modifying).
    std::optional<ValuationType> old;
    if (remembered_) {
        old = found_;
        old->Empresa = row.Empresa;
    }
    // Both deletes and the insert stand or fall together: a failed insert leaves the stored rows.
    const bool saved = editor_.save([&](core::Database& db) {
        if (old) session::reg::refuseOnError(kDbTitle, kDeleteError, [&] { deleteValuationKey(db, *old); });
        session::reg::refuseOnError(kDbTitle, kDeleteError, [&] { deleteValuationKey(db, row); });
        session::reg::refuseOnError(kDbTitle, QStringLiteral("Error al Insertar Registro en Tabla YQ_SUP_VALUAC"),
                                    [&] { insertValuationType(db, row); });
    });
    if (!saved) return;
    // The saved row is the one a later modification replaces.
    found_ = row;
    remembered_ = true;
}

void TFrmValoresCpaMdo::closeEvent(QCloseEvent* event) {
    if (editor_.open() && !edProceso->currentText().trimmed().isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("No se han confirmado los cambios"));
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace master_data
