#include "master_data/TFrmAntecedentesEmisor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "reports/export/QueryExports.h"
#include "master_data/TFrmIngresoAntEmisor.h"
#include "master_data/TFrm_CargaEstadoEmi.h"
#include "reports/export/TemplateFile.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "reports/progress/MemTableModel.h"
#include "session/DM_Comun.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/register/GridCursor.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"

namespace master_data {

using session::reg::exportParams;

using session::reg::fieldDate;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

}  // namespace

TFrmAntecedentesEmisor::TFrmAntecedentesEmisor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmAntecedentesEmisor"));
    setWindowTitle(QStringLiteral("Antecedentes de Emisores"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("Insertar"), QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("Eliminar"), QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Modificar = button(this, "BTN_Modificar", QStringLiteral("Editar"), QStringLiteral("Editar | Modifica Registro activo"));
    BTN_Imprimir = button(this, "BTN_Imprimir", QStringLiteral("Imprimir"), QStringLiteral("Impresión"));
    BtnExcel = button(this, "BtnExcel", QStringLiteral("&Exportar a Excel"));
    BtnTXT = button(this, "BtnTXT", QStringLiteral("&Estructura"));
    Btn_Carga = button(this, "Btn_Carga", QStringLiteral("&Carga"));
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Imprimir, BtnExcel, BtnTXT, Btn_Carga}) toolbar->addWidget(b);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* filters = new QFormLayout;
    Ed_FechaDesde = new QLineEdit(this);
    Ed_FechaDesde->setObjectName(QStringLiteral("Ed_FechaDesde"));
    Ed_FechaHAsta = new QLineEdit(this);
    Ed_FechaHAsta->setObjectName(QStringLiteral("Ed_FechaHAsta"));
    filters->addRow(QStringLiteral("Fecha Vigencia Desde :"), Ed_FechaDesde);
    filters->addRow(QStringLiteral("Fecha Vigencia Hasta :"), Ed_FechaHAsta);
    Ed_Grupo = session::reg::lookupField(this, QStringLiteral("Ed_Grupo"), QStringLiteral("Grupos Empresarial"),
                                         QStringLiteral("Grupo Empresarial"));
    edGrupoCHK = new QCheckBox(this);
    edGrupoCHK->setObjectName(QStringLiteral("edGrupoCHK"));
    auto* grupo = new QHBoxLayout;
    grupo->addWidget(Ed_Grupo);
    grupo->addWidget(edGrupoCHK);
    filters->addRow(QStringLiteral("Grupo Empresarial :"), grupo);
    ed_Emisor = new QLineEdit(this);
    ed_Emisor->setObjectName(QStringLiteral("ed_Emisor"));
    Btn_Emisor = button(this, "Btn_Emisor", QStringLiteral("..."));
    edEmisorCHK = new QCheckBox(this);
    edEmisorCHK->setObjectName(QStringLiteral("edEmisorCHK"));
    auto* emisor = new QHBoxLayout;
    emisor->addWidget(ed_Emisor);
    emisor->addWidget(Btn_Emisor);
    emisor->addWidget(edEmisorCHK);
    filters->addRow(QStringLiteral("Emisor :"), emisor);
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("&Selección"));
    filters->addRow(BitBtn1);
    layout->addLayout(filters);

    Qry_Emisores.setName(QStringLiteral("Qry_Emisores"));
    using core::FieldType;
    for (const char* f : {"EMISOR", "GRUPO_EMISOR", "MATRIZ"}) Qry_Emisores.addField(QString::fromLatin1(f), FieldType::String, 10);
    Qry_Emisores.addField(QStringLiteral("FECHA_DESDE"), FieldType::Date);
    Qry_Emisores.addField(QStringLiteral("FECHA_HASTA"), FieldType::Date);
    for (const char* f : {"PATRIMONIO", "PATRIMONIO_CON", "ACC_SUSCRITAS", "DEP_Y_CAP", "LH_DE_CREDITO", "CUOTAS_SUSCRITAS"})
        Qry_Emisores.addField(QString::fromLatin1(f), FieldType::Float);
    Qry_Emisores.addField(QStringLiteral("MON_PATRIMONIO"), FieldType::String, 15);
    for (const char* f : {"MONTO_CREDITO", "NUMERO_CREDITO", "PROMEDIO_CREDITO"}) Qry_Emisores.addField(QString::fromLatin1(f), FieldType::Float);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    model_ = new reports::MemTableModel(Qry_Emisores, this);
    const struct {
        const char* field;
        const char* title;
    } columns[] = {{"EMISOR", "Emisor"},
                   {"GRUPO_EMISOR", "Grupo"},
                   {"MATRIZ", "Matriz~Holding"},
                   {"FECHA_DESDE", "Fecha~Desde"},
                   {"FECHA_HASTA", "Fecha~Hasta"},
                   {"PATRIMONIO", "Patrimonio~(M$)"},
                   {"PATRIMONIO_CON", "Patrimonio~Consolidado (M$)"},
                   {"ACC_SUSCRITAS", "Acciones~Suscritas"},
                   {"DEP_Y_CAP", "Depósitos~Captaciones (M$)"},
                   {"LH_DE_CREDITO", "Letras~de Crédito (M$)"},
                   {"CUOTAS_SUSCRITAS", "Cuotas Suscritas~en Fondo"},
                   {"MON_PATRIMONIO", "Moneda~Patrimonio"},
                   {"MONTO_CREDITO", "Monto Total ~Credito Letras (MM$)"},
                   {"NUMERO_CREDITO", "Numero de~Credito Letras"},
                   {"PROMEDIO_CREDITO", "Monto Promedio~Credito Letras (MM$)"}};
    for (const auto& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const bool figure = Qry_Emisores.fieldType(Qry_Emisores.fieldIndex(field)) == FieldType::Float;
        model_->setColumn(field, QString::fromUtf8(c.title), figure ? 2 : -1);
    }
    Grid->setModel(model_);
    session::reg::followCurrentRow(Grid, Qry_Emisores);
    // The grid's column order is the window's, not the list's.
    for (int visual = 0; visual < static_cast<int>(std::size(columns)); ++visual) {
        Grid->horizontalHeader()->moveSection(
            Grid->horizontalHeader()->visualIndex(Qry_Emisores.fieldIndex(QString::fromLatin1(columns[visual].field))),
            visual);
    }
    layout->addWidget(Grid);

    FrmIngresoAntEmisor = new TFrmIngresoAntEmisor(this);

    try {
        session::reg::fillGeneralCodes(Ed_Grupo, QStringLiteral("GRUPOSEMP"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    connect(Ed_Grupo, &QComboBox::currentTextChanged, this, [this] { edGrupoCHK->setChecked(true); });
    connect(ed_Emisor, &QLineEdit::textChanged, this, [this] { edEmisorCHK->setChecked(true); });
    connect(Btn_Emisor, &QPushButton::clicked, this, [this] {
        QString codigo = ed_Emisor->text();
        if (DM_Ayuda_Tipo_Empresas().Ayuda_Tipo_Empresa(codigo, QStringLiteral("EMI"), core::DateOf(core::Now())))
            ed_Emisor->setText(codigo.trimmed());
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::refresh);
    connect(Ed_FechaDesde, &QLineEdit::editingFinished, this, &TFrmAntecedentesEmisor::refresh);
    connect(Ed_FechaHAsta, &QLineEdit::editingFinished, this, &TFrmAntecedentesEmisor::refresh);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::insertRow);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::modifyRow);
    connect(Grid, &QTableView::doubleClicked, this, &TFrmAntecedentesEmisor::modifyRow);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::deleteRow);
    connect(BTN_Imprimir, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::print);
    connect(BtnExcel, &QPushButton::clicked, this, &TFrmAntecedentesEmisor::exportList);
    connect(BtnTXT, &QPushButton::clicked, this, [this] { writeTemplate(); });
    connect(Btn_Carga, &QPushButton::clicked, this, [this] {
        TFrm_CargaEstadoEmi carga(this);
        session::execModal(carga);
        refresh();
    });
    edGrupoCHK->setChecked(false);
    edEmisorCHK->setChecked(false);
    refresh();
}

TFrmAntecedentesEmisor::~TFrmAntecedentesEmisor() {
    // The grid reads the list, which goes before the widgets do.
    delete Grid;
    delete model_;
}

EstadoEmisorFilter TFrmAntecedentesEmisor::filter() const {
    EstadoEmisorFilter f;
    f.desde = fieldDate(Ed_FechaDesde);
    f.hasta = fieldDate(Ed_FechaHAsta);
    if (edGrupoCHK->isChecked()) f.grupo = Ed_Grupo->currentText().trimmed();
    if (edEmisorCHK->isChecked()) f.emisor = ed_Emisor->text().trimmed();
    return f;
}

void TFrmAntecedentesEmisor::refresh() {
    Qry_Emisores.clear();
    try {
        const FilteredSql s = estadoEmisorSelection(filter());
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(s.sql);
        q.bindAll(s.params);
        for (const auto& [name, day] : s.days) q.bindDate(name, day);
        q.exec();
        while (q.next()) {
            Qry_Emisores.append();
            for (int f = 0; f < Qry_Emisores.fieldCount(); ++f) {
                const QString name = Qry_Emisores.fieldName(f);
                if (q.isNull(name)) continue;
                if (Qry_Emisores.fieldType(f) == core::FieldType::Date) {
                    Qry_Emisores.field(f).setAsDate(q.asDate(name));
                } else if (Qry_Emisores.fieldType(f) == core::FieldType::String) {
                    Qry_Emisores.field(f).setAsString(q.asString(name).trimmed());
                } else {
                    Qry_Emisores.field(f).setAsFloat(q.asDouble(name));
                }
            }
            Qry_Emisores.post();
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    Qry_Emisores.first();
    model_->refresh();
    Grid->resizeColumnsToContents();  // figures are read whole
}

std::optional<EstadoEmisor> TFrmAntecedentesEmisor::currentRow() const {
    if (Qry_Emisores.isEmpty() || Qry_Emisores.field(QStringLiteral("EMISOR")).asString().trimmed().isEmpty()) return std::nullopt;
    return readEstadoEmisor(Qry_Emisores.field(QStringLiteral("EMISOR")).asString(),
                            Qry_Emisores.field(QStringLiteral("FECHA_DESDE")).asDate());
}

void TFrmAntecedentesEmisor::insertRow() {
    FrmIngresoAntEmisor->prepareInsert();
    if (session::execModal(*FrmIngresoAntEmisor) == QDialog::Accepted) {
        const EstadoEmisor row = FrmIngresoAntEmisor->row();
        // The earlier row of the key stays unless the new one is stored.
        session::reg::saveAtomically([&row](core::Database& db) { replaceEstadoEmisor(db, row); });
        refresh();
    }
}

void TFrmAntecedentesEmisor::modifyRow() {
    std::optional<EstadoEmisor> shown;
    try {
        shown = currentRow();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    // A double click reaches it too: refused before the dialog while a run holds the session.
    if (!shown || !session::reg::mayWrite(this)) return;
    FrmIngresoAntEmisor->prepareModify(*shown);
    if (session::execModal(*FrmIngresoAntEmisor) == QDialog::Accepted) {
        EstadoEmisor row = FrmIngresoAntEmisor->row();
        row.EMISOR = shown->EMISOR;
        row.FECHA_DESDE = shown->FECHA_DESDE;
        session::reg::saveAtomically([&row](core::Database& db) { updateEstadoEmisor(db, row); });
        refresh();
    }
}

void TFrmAntecedentesEmisor::deleteRow() {
    if (Qry_Emisores.isEmpty() || Qry_Emisores.field(QStringLiteral("EMISOR")).asString().trimmed().isEmpty()) return;
    if (!core::ui().question(windowTitle(), QStringLiteral("Esta Seguro de borrar el Registro?"), false)) return;
    const QString emisor = Qry_Emisores.field(QStringLiteral("EMISOR")).asString();
    const TDateTime desde = Qry_Emisores.field(QStringLiteral("FECHA_DESDE")).asDate();
    session::reg::saveAtomically([&](core::Database& db) { deleteEstadoEmisor(db, emisor, desde); });
    refresh();
}

void TFrmAntecedentesEmisor::print() {
    reports::Report report(QStringLiteral("Informe Grupos Empresariales"));
    report.title = QStringLiteral("INFORME DE GRUPOS EMPRESARIALES");
    report.pageLayout.setOrientation(QPageLayout::Landscape);
    report.pageLayout.setPageSize(QPageSize(QPageSize::Letter));
    report.orientationFixed = true;
    report.addColumn(QStringLiteral("EMISOR"), QStringLiteral("EMISOR"), 10);
    report.addColumn(QStringLiteral("FECHA_DESDE"), QStringLiteral("FECHA\nDESDE"), 9, reports::ColumnFormat::Date);
    report.addColumn(QStringLiteral("FECHA_HASTA"), QStringLiteral("FECHA\nHASTA"), 9, reports::ColumnFormat::Date);
    report.addColumn(QStringLiteral("PATRIMONIO"), QStringLiteral("PATRIMONIO"), 12, reports::ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("PATRIMONIO_CON"), QStringLiteral("PATRIMONIO\nCONSOLIDADO"), 12, reports::ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("ACC_SUSCRITAS"), QStringLiteral("ACCIONES\nSUSCRITAS"), 12, reports::ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("DEP_Y_CAP"), QStringLiteral("DEPOSITOS\nCAPTACIONES"), 12, reports::ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("LH_DE_CREDITO"), QStringLiteral("LETRAS DE\nCREDITO"), 12, reports::ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("MON_PATRIMONIO"), QStringLiteral("MONEDA\nPATRIMONIO"), 8);
    report.addGroup(QStringLiteral("GRUPO_EMISOR"), QStringLiteral("Grupo Empresarial : %1"), QString());
    QString sql = QStringLiteral(
        "SELECT e.Emisor, i.RAZON_SOCIAL_PAT AS Razon_Social, e.FECHA_DESDE, e.FECHA_HASTA, e.PATRIMONIO, e.PATRIMONIO_CON,"
        " e.ACC_SUSCRITAS, e.DEP_Y_CAP, e.LH_DE_CREDITO, e.CUOTAS_SUSCRITAS, e.GRUPO_EMISOR, e.MATRIZ, e.MON_PATRIMONIO,"
        " e.Monto_Credito, e.Numero_Credito, e.Promedio_Credito FROM YQ_FIN_ESTADO_EMI e"
        " JOIN YQ_SYS_IDENTIDAD i ON i.CODIGO_IDENTIDAD = e.Emisor");
    core::Params params;
    if (edGrupoCHK->isChecked()) {
        sql += QStringLiteral(" WHERE e.Grupo_Emisor = :Grupo");
        params.append({QStringLiteral(":Grupo"), Ed_Grupo->currentText().trimmed()});
    }
    sql += QStringLiteral(" ORDER BY e.Grupo_Emisor, e.EMISOR, e.FECHA_DESDE");
    const QHash<QString, core::FieldType> dates{{QStringLiteral("FECHA_DESDE"), core::FieldType::Date},
                                                {QStringLiteral("FECHA_HASTA"), core::FieldType::Date}};
    TFrmRPreview preview(this);
    try {
        report.setRowsFromSql(sql, params, dates);
        // The data export takes the rows the report shows.
        preview.Qry_excel = reports::OpenExportQuery(sql, params, dates);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    preview.Table_Qry = 2;
    preview.ShowReport(report);
}

void TFrmAntecedentesEmisor::exportList() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (Qry_Emisores.isEmpty()) return;
    const FilteredSql s = estadoEmisorSelection(filter());
    reports::exportQueryRows(s.sql, exportParams(s), QStringLiteral("Antecedentes de Emisores"));
}

QString TFrmAntecedentesEmisor::writeTemplate() {
    const QString sep = reports::exportSeparator();
    const QString path = QDir(DM_Comun().directorio_temp()).filePath(QStringLiteral("Datos Antecedentes Emisor.csv"));
    const QStringList names{QStringLiteral("EMISOR"),         QStringLiteral("FECHA DESDE"),      QStringLiteral("FECHA HASTA"),
                            QStringLiteral("PATRIMONIO"),     QStringLiteral("PATRIMONIO CON"),   QStringLiteral("ACC SUSCRITAS"),
                            QStringLiteral("MONEDA PATRIMONIO"), QStringLiteral("DEP Y CAP"),     QStringLiteral("LH DE CREDITO"),
                            QStringLiteral("CUOTAS SUSCRITAS"), QStringLiteral("GRUPO EMISOR"),   QStringLiteral("MATRIZ"),
                            QStringLiteral("MONTO CREDITOS"), QStringLiteral("NUMERO CREDITOS"),  QStringLiteral("PROMEDIO CREDITOS")};
    const QStringList sample{QStringLiteral("EMISOR1"), QStringLiteral("01/01/1900"), QString(10, u' '), QStringLiteral("123"),
                             QStringLiteral("456"),     QStringLiteral("789"),        QStringLiteral("CLP"), QStringLiteral("258"),
                             QStringLiteral("369"),     QStringLiteral("741"),        QStringLiteral("GRUPO EMISOR1"),
                             QStringLiteral("MATRIZ1"), QStringLiteral("852"),        QStringLiteral("963"), QStringLiteral("357")};
    const QStringList lines{QStringLiteral("DATOS ANTECEDENTES EMISOR"), names.join(sep) + QLatin1Char(' '),
                            sample.join(sep) + QLatin1Char(' ')};
    if (!reports::writeTemplateFile(windowTitle(), path, lines)) return {};
    return path;
}

}  // namespace master_data
