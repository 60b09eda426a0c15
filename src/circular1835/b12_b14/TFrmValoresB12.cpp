#include "circular1835/b12_b14/TFrmValoresB12.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "generator/GeneratorWriteStep.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/RunningForm.h"
#include "session/tools/ValRut.h"

namespace circular1835::b12 {

namespace {

using State = session::reg::RecordEditor::State;

const QString kCaption = QStringLiteral("Mantenedor de  Prestamos");

enum class Tab { Deudor, Prestamo };
enum class Kind { Text, Number, Code };

// A loan field of the tabs: its column, label, kind, code list with the refusal of a value outside
// it (none: the list is offered and nothing else), and its width.
struct FieldDef {
    const char* column;
    const char* label;
    Tab tab;
    Kind kind;
    int width = 0;
    const char* list = nullptr;
    const char* refusal = nullptr;
    const char* refusalCaption = "Prestamos";
};

const FieldDef kFields[] = {
    {"TIPO_DEUDOR", "Tipo Deudor", Tab::Deudor, Kind::Code, 1, "TIPODEUDOR",
     "¡Codigo Tipo Deudor Incorrecto!"},
    {"CODIGO_ACTIVIDAD_ECONOMICA", "Codigo Actividad Economica", Tab::Deudor, Kind::Code, 10, "ACT-ECONOM"},
    {"PRESTAMOS_TRABAJADORES", "Prestamo Trabajadores", Tab::Deudor, Kind::Code, 2, "SIONO2",
     "¡Código Prestamo Trabajador Incorrecto!"},
    {"CLASE_DEUDOR", "Clase Deudor", Tab::Deudor, Kind::Code, 1, "CLASDEUDOR",
     "¡Código Clase Deudor Incorrecto!"},
    {"RUT_DEUDOR", "Rut Deudor", Tab::Deudor, Kind::Text, 20},
    {"RAZON_SOCIAL_DEUDOR", "Razon Social Deudor", Tab::Deudor, Kind::Text, 100},
    {"NOMBRE_DEUDOR", "Nombre Deudor", Tab::Deudor, Kind::Text, 80},
    {"PRIMER_APELLIDO_DEUDOR", "Primer Apellido Deudor", Tab::Deudor, Kind::Text, 20},
    {"SEGUNDO_APELLIDO_DEUDOR", "Segundo Apellido Deudor", Tab::Deudor, Kind::Text, 20},
    {"PENSIONADO", "Pensionado", Tab::Deudor, Kind::Code, 1, "SIONO2"},
    {"DESCUENTO_PENSION", "Descuento Pension", Tab::Deudor, Kind::Code, 1, "SIONO",
     "¡Código Descuento Pension Incorrecto!"},
    {"MONTO_PENSION", "Monto Pension", Tab::Deudor, Kind::Number},
    {"FOLIO_INTERNO", "Folio:", Tab::Prestamo, Kind::Text, 15},
    {"ITEM_OMD", "Item:", Tab::Prestamo, Kind::Number},
    {"TIPO_PRESTAMO", "Tipo Prestamo", Tab::Prestamo, Kind::Code, 2, "TIPPRESTA",
     "¡Código Tipo Prestamo Incorrecto!"},
    {"MONTO_ASEGURADO", "Monto Asegurado", Tab::Prestamo, Kind::Number},
    {"PRESTAMO_REPRESENTATIVO", "Prestamo Representativo", Tab::Prestamo, Kind::Code, 1, "PRESTREPRE",
     "¡Código Prestamo Representativo Incorrecto!"},
    {"ORIGEN_PRESTAMO", "Origen Prestamo", Tab::Prestamo, Kind::Code, 1, "ORIGPRESTA",
     "¡Código Origen Prestamo Incorrecto!"},
    {"FECHA_ORIGINA_RENEGO_ANT", "Fecha Originacion o\nRenegociacion Anterior", Tab::Prestamo, Kind::Text,
     10},
    {"CODIGO_RENEGOCIADO_MAYOR", "Codigo Renegociado Mayor", Tab::Prestamo, Kind::Number},
    {"CODIGO_RENEGOCIADO_2_ORDEN", "Codigo Renegociado\nSegundo Orden", Tab::Prestamo, Kind::Number},
    {"CODIGO_RENEGOCIADO_3_ORDEN", "Codigo Renegociado\nTercer Orden", Tab::Prestamo, Kind::Number},
    {"RUT_VENDEDORA_PRESTAMO", "Rut Vendedora Prestamo", Tab::Prestamo, Kind::Text, 20},
    {"CATEGORIA_RIESGO_VENDEDOR", "Categoria Riesgo Vendedor", Tab::Prestamo, Kind::Code, 3, "RIESVENPRE"},
    {"PORCENTAJE_PROVISION_VENDEDOR", "Porcentaje Provision Vendedor", Tab::Prestamo, Kind::Number},
    {"CATEGORIA_RIESGO_ADQUIRIDO", "Categoria Riesgo Adquirido", Tab::Prestamo, Kind::Code, 2, "CATRIEADQU"},
    {"PORCENTAJE_PROVISION_ADQUIRIDO", "Porcentaje Provision Adquirido", Tab::Prestamo, Kind::Number},
    {"CATEGORIA_RIESGO_OTORGADO", "Categoria Riesgo Otorgado", Tab::Prestamo, Kind::Code, 3, "CATRIEADQU"},
    {"PORCENTAJE_PROVISION_OTORGADO", "Porcentaje Provision Otorgado", Tab::Prestamo, Kind::Number},
    {"VENDEDORA_RELACIONADA", "Vendedora Relacionada", Tab::Prestamo, Kind::Code, 1, "VENRELAC",
     "¡Código Vendedor Relacionada Incorrecto!"},
    {"CODIGO_PRESTAMO_ADQUIRIDO", "Codigo Prestamo Adquirido", Tab::Prestamo, Kind::Text, 15},
    {"PERIODO_PAGO_CUOTA", "Periodo Pago Cuota", Tab::Prestamo, Kind::Code, 2, "PERIPACUOT",
     "¡Código Periodo Pago Cuotas Incorrecto!", "Prestamo"},
    {"GARANTIAS", "Garantias", Tab::Prestamo, Kind::Code, 2, "GARANTIAS", "¡Código Garantia Incorrecto!"},
    {"PLAZO_GRACIA", "Plazo de Gracia", Tab::Prestamo, Kind::Number},
    {"TIPO_TASA_MORA", "Tipo Tasa Mora", Tab::Prestamo, Kind::Code, 1, "TIPTASMO",
     "¡Código Tipo Tasa Mora Incorrecto!"},
    {"TASA_MORA", "Tasa Mora", Tab::Prestamo, Kind::Number},
    {"COMISION_PREPAGO", "Comision Prepago", Tab::Prestamo, Kind::Code, 1, "COMPREPA",
     "¡Código Condicion Prepago Incorrecto!", "Condicion de Pago"},
    {"OTRO_PREPAGO", "Otro Prepago", Tab::Prestamo, Kind::Text, 50},
};

enum GridColumn { kSeguro, kDesde, kHasta, kAseguradora, kRut };

QString empresa() {
    return DM_Variables_Menu().sEmpresa_Usuario.trimmed();
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    return b;
}

QString objectNameOf(const char* column) {
    return QStringLiteral("Ed_") + QString::fromLatin1(column);
}

}  // namespace

TFrmValoresB12::TFrmValoresB12(QWidget* parent) : QWidget(parent), cargas(kCaption) {
    setObjectName(QStringLiteral("FrmValoresB12"));
    setWindowTitle(kCaption);
    carpetaEstructuras = QDir::currentPath();

    createLoanKeys();
    createRecordButtons();
    createLoadControls();
    QLayout* header = headerLayout();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* deudor = new QWidget(PageControl1);
    auto* prestamo = new QWidget(PageControl1);
    auto* seguros = new QWidget(PageControl1);
    buildLoanPages(deudor, prestamo);
    buildInsurancePage(seguros);
    PageControl1->addTab(deudor, QStringLiteral("Datos Deudor"));
    PageControl1->addTab(prestamo, QStringLiteral(" Datos Prestamo"));
    PageControl1->addTab(seguros, QStringLiteral("Seguros"));
    QLayout* toolbar = recordBar();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(toolbar);
    layout->addWidget(PageControl1);

    editor.show = [this](State s) { showState(s); };
    editor.clear = [this] { clearScreen(); };
    editor.validate = [this] { return validate(); };
    connectButtons();
    followLoads();
    fillLists();
    clearScreen();
    showState(State::Empty);
}

void TFrmValoresB12::createLoanKeys() {
    Ed_Cartera = session::reg::lookupField(this, QStringLiteral("Ed_Cartera"));
    Ed_Codigo_Prestamo = new QLineEdit(this);
    Ed_Codigo_Prestamo->setObjectName(QStringLiteral("Ed_Codigo_Prestamo"));
    Ed_Codigo_Prestamo->setMaxLength(30);
    Ed_Fecha_Prestamo = new QLineEdit(this);
    Ed_Fecha_Prestamo->setObjectName(QStringLiteral("Ed_Fecha_Prestamo"));
    session::fields::makeDate(Ed_Fecha_Prestamo, QStringLiteral("Fecha Prestamo"),
                              QStringLiteral("Fecha Prestamo Incorrecta"));
    Ed_Fecha_Vencimiento = new QLineEdit(this);
    Ed_Fecha_Vencimiento->setObjectName(QStringLiteral("Ed_Fecha_Vencimiento"));
    session::fields::makeDate(Ed_Fecha_Vencimiento, QStringLiteral("Vencimiento Prestamo"),
                              QStringLiteral("Fecha Vencimiento Prestamo Incorrecta"));
    Btn_Ayuda = button(this, "Btn_Ayuda", QStringLiteral("..."), QStringLiteral("Buscar Transacciones"));
}

void TFrmValoresB12::createRecordButtons() {
    BTN_Insertar = button(this, "BTN_Insertar", QStringLiteral("Insertar"));
    BTN_Eliminar = button(this, "BTN_Eliminar", QStringLiteral("Eliminar"));
    BTN_Modificar = button(this, "BTN_Modificar", QStringLiteral("Modificar"));
    BTN_Confirma = button(this, "BTN_Confirma", QStringLiteral("Confirmar"));
    BTN_Cancela = button(this, "BTN_Cancela", QStringLiteral("Cancelar"));
    BTN_Excel1 =
        button(this, "BTN_Excel1", QStringLiteral("Excel"), QStringLiteral("Informe de prestamos Excel"));
    BTN_Salir = button(this, "BTN_Salir", QStringLiteral("Salir"));
}

// The loans file, its load and template, and the load's progress.
void TFrmValoresB12::createLoadControls() {
    FilenameEdit1 = new QLineEdit(this);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    buscar1_ = button(this, "Btn_Archivo1", QStringLiteral("..."));
    connect(buscar1_, &QPushButton::clicked, this, [this] { browseFile(FilenameEdit1); });
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("&Carga"));
    BtnTXTVig = button(this, "BtnTXTVig", QStringLiteral("&Estructura"));
    BtnAbortar = button(this, "BtnAbortar", QStringLiteral("&Abortar"));
    BtnAbortar->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Lbl_Progreso = new QLabel(this);
    Lbl_Progreso->setObjectName(QStringLiteral("Lbl_Progreso"));
    Lbl_Resumen = new QLabel(this);
    Lbl_Resumen->setObjectName(QStringLiteral("Lbl_Resumen"));
}

QLayout* TFrmValoresB12::headerLayout() {
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Cartera:"), this), 0, 0);
    header->addWidget(Ed_Cartera, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Codigo Prestamo:"), this), 0, 2);
    header->addWidget(Ed_Codigo_Prestamo, 0, 3);
    header->addWidget(Btn_Ayuda, 0, 4);
    header->addWidget(new QLabel(QStringLiteral("Fecha Prestamo:"), this), 1, 0);
    header->addWidget(Ed_Fecha_Prestamo, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Vencimiento Prestamo:"), this), 1, 2);
    header->addWidget(Ed_Fecha_Vencimiento, 1, 3);
    header->addWidget(FilenameEdit1, 0, 5);
    header->addWidget(buscar1_, 0, 6);
    header->addWidget(BitBtn1, 0, 7);
    header->addWidget(BtnTXTVig, 0, 8);
    header->addWidget(BtnAbortar, 0, 9);
    header->addWidget(ProgressBar1, 1, 5, 1, 2);
    header->addWidget(Lbl_Progreso, 1, 7, 1, 3);
    header->addWidget(Lbl_Resumen, 2, 5, 1, 5);
    return header;
}

// The loan's fields as the table lists them: the debtor's in columns of six, the loan's of nine.
void TFrmValoresB12::buildLoanPages(QWidget* deudor, QWidget* prestamo) {
    auto* deudorGrid = new QGridLayout(deudor);
    auto* prestamoGrid = new QGridLayout(prestamo);
    int placed[2] = {0, 0};
    for (const FieldDef& d : kFields) {
        QWidget* page = d.tab == Tab::Deudor ? deudor : prestamo;
        QWidget* w = nullptr;
        const QString label = QString::fromUtf8(d.label);
        if (d.kind == Kind::Code) {
            QComboBox* c = d.refusal ? session::reg::lookupFieldRefusing(page, objectNameOf(d.column),
                                                                         QString::fromUtf8(d.refusal),
                                                                         QString::fromUtf8(d.refusalCaption))
                                     : session::reg::lookupField(page, objectNameOf(d.column));
            c->lineEdit()->setMaxLength(d.width);
            w = c;
        } else if (d.kind == Kind::Number) {
            w = session::fields::numberField(page, objectNameOf(d.column), label.simplified());
        } else {
            auto* e = new QLineEdit(page);
            e->setObjectName(objectNameOf(d.column));
            e->setMaxLength(d.width);
            w = e;
        }
        fields_.insert(QString::fromLatin1(d.column), w);
        const int i = placed[d.tab == Tab::Deudor ? 0 : 1]++;
        QGridLayout* grid = d.tab == Tab::Deudor ? deudorGrid : prestamoGrid;
        const int perColumn = d.tab == Tab::Deudor ? 6 : 9;
        grid->addWidget(new QLabel(label, page), i % perColumn, 2 * (i / perColumn));
        grid->addWidget(w, i % perColumn, 2 * (i / perColumn) + 1);
    }
    field(QStringLiteral("TIPO_DEUDOR"))->setToolTip(QStringLiteral("Persona Natural o Jurídica"));
    auto* ejemplo = new QLabel(QStringLiteral("Ej.: 9999999-9"), deudor);
    deudorGrid->addWidget(ejemplo, 6, 1);
}

// The loan's insurance periods, with their search and their load from a file.
void TFrmValoresB12::buildInsurancePage(QWidget* seguros) {
    Grid_Seguros = new QTableWidget(0, 5, seguros);
    Grid_Seguros->setObjectName(QStringLiteral("Grid_Seguros"));
    Grid_Seguros->setHorizontalHeaderLabels({QStringLiteral("TIPO SEGURO"), QStringLiteral("FECHA DESDE"),
                                             QStringLiteral("FECHA  HASTA"), QStringLiteral("ASEGURADORA"),
                                             QStringLiteral("RUT ASEGURADORA")});
    Grid_Seguros->horizontalHeader()->setStretchLastSection(true);
    Btn_Ayuda_Seguros =
        button(seguros, "Btn_Ayuda_Seguros", QStringLiteral("..."), QStringLiteral("Buscar Seguros"));
    FilenameEdit2 = new QLineEdit(seguros);
    FilenameEdit2->setObjectName(QStringLiteral("FilenameEdit2"));
    auto* buscar2 = button(seguros, "Btn_Archivo2", QStringLiteral("..."));
    connect(buscar2, &QPushButton::clicked, this, [this] { browseFile(FilenameEdit2); });
    BitBtn4 = button(seguros, "BitBtn4", QStringLiteral("&Carga Seguros"));
    BitBtn5 = button(seguros, "BitBtn5", QStringLiteral("&Estructura Seguros"));
    auto* segurosBar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Btn_Ayuda_Seguros, FilenameEdit2, buscar2, BitBtn4, BitBtn5})
        segurosBar->addWidget(w);
    auto* segurosLayout = new QVBoxLayout(seguros);
    segurosLayout->addLayout(segurosBar);
    segurosLayout->addWidget(Grid_Seguros);
}

QLayout* TFrmValoresB12::recordBar() {
    auto* toolbar = new QHBoxLayout;
    for (QPushButton* b :
         {BTN_Insertar, BTN_Eliminar, BTN_Modificar, BTN_Confirma, BTN_Cancela, BTN_Salir, BTN_Excel1})
        toolbar->addWidget(b);
    toolbar->addStretch();
    return toolbar;
}

void TFrmValoresB12::connectButtons() {
    connect(Btn_Ayuda, &QPushButton::clicked, this, &TFrmValoresB12::Btn_AyudaClick);
    connect(Btn_Ayuda_Seguros, &QPushButton::clicked, this, &TFrmValoresB12::Btn_Ayuda_SegurosClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmValoresB12::BTN_InsertarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TFrmValoresB12::BTN_ModificarClick);
    connect(BTN_Confirma, &QPushButton::clicked, this, &TFrmValoresB12::BTN_ConfirmaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, &TFrmValoresB12::BTN_CancelaClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmValoresB12::BTN_EliminarClick);
    connect(BTN_Excel1, &QPushButton::clicked, this, &TFrmValoresB12::BTN_Excel1Click);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmValoresB12::BitBtn1Click);
    connect(BtnTXTVig, &QPushButton::clicked, this, &TFrmValoresB12::BtnTXTVigClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmValoresB12::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmValoresB12::BitBtn5Click);
    connect(BtnAbortar, &QPushButton::clicked, this, [this] { cancelLoad_ = true; });
    auto* pensionado = qobject_cast<QComboBox*>(field(QStringLiteral("PENSIONADO")));
    connect(pensionado->lineEdit(), &QLineEdit::editingFinished, this, &TFrmValoresB12::Ed_PensionadoExit);
}

void TFrmValoresB12::browseFile(QLineEdit* edit) {
    const QString name =
        core::ui().openFileName(windowTitle(), edit->text(), QStringLiteral("All files (*.csv)"));
    if (!name.isEmpty())
        edit->setText(name);
}

// A load shows its progress in the header and stops at "&Abortar".
void TFrmValoresB12::followLoads() {
    cargas.progreso = [this](int done, int total, const QString& text) {
        ProgressBar1->setMaximum(total);
        ProgressBar1->setValue(done);
        if (!text.isEmpty())
            Lbl_Progreso->setText(text);
        QCoreApplication::processEvents();
    };
    cargas.cancelado = [this] { return cancelLoad_; };
}

void TFrmValoresB12::fillLists() {
    try {
        session::reg::fillLookup(
            Ed_Cartera, QStringLiteral("SELECT COD_CARTERA FROM YQ_FIN_CARTERAS ORDER BY COD_CARTERA"));
        for (const FieldDef& d : kFields) {
            if (d.kind == Kind::Code)
                session::reg::fillGeneralCodes(qobject_cast<QComboBox*>(field(QString::fromLatin1(d.column))),
                                               QString::fromLatin1(d.list));
        }
        seguros_ = session::reg::readCodes(QStringLiteral(
            "SELECT Cod_Detail FROM YQ_SYS_COD_DET WHERE Cod_General = 'SEGUROS' ORDER BY Cod_Detail"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmValoresB12::setText(const QString& column, const QString& value) {
    QWidget* w = field(column);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(value);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(value);
    }
}

QString TFrmValoresB12::text(const QString& column) const {
    QWidget* w = field(column);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText().trimmed();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed();
    return {};
}

void TFrmValoresB12::showState(State s) {
    const bool open = s == State::Inserting || s == State::Editing;
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Cartera, Ed_Codigo_Prestamo, Ed_Fecha_Prestamo,
                                                      Ed_Fecha_Vencimiento})
        w->setEnabled(s == State::Inserting);
    for (QWidget* w : std::as_const(fields_))
        w->setEnabled(open);
    if (open) {
        const bool pensionado = text(QStringLiteral("PENSIONADO")) == QLatin1String("S");
        field(QStringLiteral("DESCUENTO_PENSION"))->setEnabled(pensionado);
        field(QStringLiteral("MONTO_PENSION"))->setEnabled(pensionado);
    }
    Btn_Ayuda->setEnabled(!open);
    Grid_Seguros->setEditTriggers(open ? QAbstractItemView::AllEditTriggers
                                       : QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < Grid_Seguros->rowCount(); ++r) {
        if (QWidget* w = Grid_Seguros->cellWidget(r, kSeguro))
            w->setEnabled(open);
    }
}

void TFrmValoresB12::clearScreen() {
    Ed_Cartera->setEditText(QString());
    Ed_Codigo_Prestamo->clear();
    Ed_Fecha_Prestamo->clear();
    Ed_Fecha_Vencimiento->clear();
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        setText(it.key(), QString());
    Grid_Seguros->setRowCount(0);
}

void TFrmValoresB12::appendInsuranceRow() {
    const int r = Grid_Seguros->rowCount();
    Grid_Seguros->insertRow(r);
    auto* kind = session::reg::lookupField(Grid_Seguros, QStringLiteral("Seguro%1").arg(r));
    session::reg::fillLookup(kind, seguros_);
    Grid_Seguros->setCellWidget(r, kSeguro, kind);
    for (int c = kDesde; c <= kRut; ++c)
        Grid_Seguros->setItem(r, c, new QTableWidgetItem);
}

void TFrmValoresB12::showInsurance(const QList<InsurancePeriodRow>& rows) {
    Grid_Seguros->setRowCount(0);
    for (const InsurancePeriodRow& row : rows) {
        appendInsuranceRow();
        const int r = Grid_Seguros->rowCount() - 1;
        qobject_cast<QComboBox*>(Grid_Seguros->cellWidget(r, kSeguro))->setEditText(row.seguro);
        Grid_Seguros->item(r, kDesde)->setText(session::reg::dateText(row.fechaDesde));
        Grid_Seguros->item(r, kHasta)->setText(session::reg::dateText(row.fechaHasta));
        Grid_Seguros->item(r, kAseguradora)->setText(row.aseguradora);
        Grid_Seguros->item(r, kRut)->setText(row.rutAseguradora);
    }
}

bool TFrmValoresB12::insuranceOnScreen(QList<InsurancePeriodRow>& rows) {
    rows.clear();
    const auto cell = [this](int r, int c) {
        const QTableWidgetItem* item = Grid_Seguros->item(r, c);
        return item ? item->text().trimmed() : QString();
    };
    for (int r = 0; r < Grid_Seguros->rowCount(); ++r) {
        const auto* kind = qobject_cast<QComboBox*>(Grid_Seguros->cellWidget(r, kSeguro));
        InsurancePeriodRow row{kind ? kind->currentText().trimmed() : QString(), 0, 0, cell(r, kAseguradora),
                               cell(r, kRut)};
        // A row left blank (the one a new loan starts with) is no insurance.
        if (row.seguro.isEmpty() && cell(r, kDesde).isEmpty() && cell(r, kHasta).isEmpty() &&
            row.aseguradora.isEmpty() && row.rutAseguradora.isEmpty())
            continue;
        const QString fila = QStringLiteral(" (fila %1)").arg(r + 1);
        if (row.seguro.isEmpty())
            return session::reg::refuse(QStringLiteral("ERROR AL GRABAR"),
                                        QStringLiteral("Debe Ingresar Tipo Seguro") + fila, Grid_Seguros);
        if (!core::TryStrToDate(cell(r, kDesde), row.fechaDesde) || row.fechaDesde == 0)
            return session::reg::refuse(QStringLiteral("ERROR AL GRABAR"),
                                        QStringLiteral("Fecha Desde Incorrecta") + fila, Grid_Seguros);
        if (!cell(r, kHasta).isEmpty()) {
            if (!core::TryStrToDate(cell(r, kHasta), row.fechaHasta) || row.fechaHasta == 0)
                return session::reg::refuse(QStringLiteral("ERROR AL GRABAR"),
                                            QStringLiteral("Fecha Hasta Incorrecta") + fila, Grid_Seguros);
        }
        rows.append(row);
    }
    return true;
}

LoanValues TFrmValoresB12::loanOnScreen() const {
    LoanValues loan;
    loan[QStringLiteral("EMPRESA")] = empresa();
    loan[QStringLiteral("CARTERA")] = Ed_Cartera->currentText().trimmed();
    loan[QStringLiteral("CODIGO_PRESTAMO")] = Ed_Codigo_Prestamo->text().trimmed();
    loan[QStringLiteral("FECHA_PRESTAMO")] = fechaPrestamo_;
    loan[QStringLiteral("FECHA_VENCIMIENTO")] = fechaVencimiento_;
    for (const FieldDef& d : kFields) {
        const QString column = QString::fromLatin1(d.column);
        if (d.kind == Kind::Number) {
            loan[column] = session::fields::numberOf(qobject_cast<QLineEdit*>(field(column))).value_or(0);
        } else {
            loan[column] = text(column);
        }
    }
    return loan;
}

bool TFrmValoresB12::validate() {
    using session::reg::refuse;
    const QString t = QStringLiteral("ERROR AL GRABAR");
    if (Ed_Cartera->currentText().trimmed().isEmpty())
        return refuse(t, QStringLiteral("Debe Ingresar Codigo de Cartera"));
    if (Ed_Codigo_Prestamo->text().trimmed().isEmpty())
        return refuse(t, QStringLiteral("Debe Ingresar Codigo de Prestamo"), Ed_Codigo_Prestamo);
    const std::optional<TDateTime> prestamo = session::fields::dateOf(Ed_Fecha_Prestamo);
    if (!prestamo || *prestamo == 0)
        return refuse(t, QStringLiteral("Fecha Prestamo Incorrecta"), Ed_Fecha_Prestamo);
    const std::optional<TDateTime> vencimiento = session::fields::dateOf(Ed_Fecha_Vencimiento);
    if (!vencimiento || *vencimiento == 0)
        return refuse(t, QStringLiteral("Fecha Vencimiento Prestamo Incorrecta"), Ed_Fecha_Vencimiento);
    if (*prestamo > *vencimiento)
        return refuse(t, QStringLiteral("Fecha Vencimiento es Menor a Fecha Prestamo"), Ed_Fecha_Prestamo);
    TValRut rut;
    rut.DCaption = text(QStringLiteral("RUT_DEUDOR"));
    if (!rut.Execute())
        return refuse(t, QStringLiteral("Rut Deudor Incorrecto"), field(QStringLiteral("RUT_DEUDOR")));
    rut.DCaption = text(QStringLiteral("RUT_VENDEDORA_PRESTAMO"));
    if (!rut.Execute())
        return refuse(t, QStringLiteral("Rut Vendedora de Prestamo Incorrecto"),
                      field(QStringLiteral("RUT_VENDEDORA_PRESTAMO")));
    // Amounts that are no numbers are refused rather than stored as 0, on whichever tab they are.
    for (const FieldDef& d : kFields) {
        auto* number = qobject_cast<QLineEdit*>(field(QString::fromLatin1(d.column)));
        if (d.kind != Kind::Number || session::fields::numberOf(number))
            continue;
        PageControl1->setCurrentIndex(d.tab == Tab::Deudor ? 0 : 1);
        return session::fields::checkField(number, t);
    }
    if (!insuranceOnScreen(seguros_pendientes_))
        return false;
    fechaPrestamo_ = *prestamo;
    fechaVencimiento_ = *vencimiento;
    return true;
}

void TFrmValoresB12::Btn_AyudaClick() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Ayuda Prestamos");
    search.sql = QStringLiteral(
        "SELECT Codigo_Prestamo, Fecha_Prestamo, Fecha_Vencimiento, Folio_Interno, Item_Omd, Rut_Deudor,"
        " Razon_Social_deudor, Nombre_deudor, Primer_Apellido_Deudor, Segundo_Apellido_Deudor"
        " FROM YQ_SUP_PRESTAMOS WHERE Empresa = :Empresa ORDER BY codigo_prestamo");
    search.params = {{QStringLiteral(":Empresa"), empresa()}};
    search.dateColumns = {QStringLiteral("Fecha_Prestamo"), QStringLiteral("Fecha_Vencimiento")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row)
        return;
    showLoan(row->value(0).toString().trimmed());
}

void TFrmValoresB12::showLoan(const QString& codigo) {
    if (codigo.isEmpty())
        return;
    try {
        const LoanValues loan = readLoan(empresa(), codigo);
        clearScreen();
        Ed_Codigo_Prestamo->setText(codigo);
        Ed_Cartera->setEditText(loan.value(QStringLiteral("CARTERA")).toString());
        Ed_Fecha_Prestamo->setText(
            session::reg::dateText(loan.value(QStringLiteral("FECHA_PRESTAMO")).toDouble()));
        Ed_Fecha_Vencimiento->setText(
            session::reg::dateText(loan.value(QStringLiteral("FECHA_VENCIMIENTO")).toDouble()));
        for (const FieldDef& d : kFields) {
            const QString column = QString::fromLatin1(d.column);
            setText(column, d.kind == Kind::Number
                                ? session::fields::numberText(loan.value(column).toDouble())
                                : loan.value(column).toString());
        }
        showInsurance(readLatestInsurance(empresa(), codigo));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    editor.browse();
}

void TFrmValoresB12::Btn_Ayuda_SegurosClick() {
    const QString codigo = Ed_Codigo_Prestamo->text().trimmed();
    if (codigo.isEmpty())
        return;
    session::SearchQuery search;
    search.caption = QStringLiteral("Ayuda Seguros");
    search.sql = QStringLiteral(
        "SELECT DISTINCT Codigo_Prestamo, Fecha_Desde, Fecha_Hasta FROM YQ_SUP_PRESTAMOS_SEGUROS"
        " WHERE Empresa = :Empresa AND Codigo_Prestamo = :codigo ORDER BY Fecha_Desde");
    search.params = {{QStringLiteral(":Empresa"), empresa()}, {QStringLiteral(":codigo"), codigo}};
    search.dateColumns = {QStringLiteral("Fecha_Desde"), QStringLiteral("Fecha_Hasta")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row)
        return;
    const TDateTime desde = row->value(1).toDouble();
    if (desde == 0)
        return;
    try {
        showInsurance(readInsurancePeriod(empresa(), codigo, desde, row->value(2).toDouble()));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    showState(editor.state());
}

void TFrmValoresB12::BTN_InsertarClick() {
    if (!editor.beginInsert())
        return;
    appendInsuranceRow();
    showState(editor.state());
    Ed_Cartera->setFocus();
}

void TFrmValoresB12::BTN_ModificarClick() {
    if (editor.state() != State::Browse)
        return;
    editor.beginEdit();
}

bool TFrmValoresB12::BTN_ConfirmaClick() {
    if (!editor.open())
        return false;
    const bool saved = editor.save([&](core::Database& db) {
        const LoanValues loan = loanOnScreen();
        replaceLoan(db, loan);
        for (const InsurancePeriodRow& row : seguros_pendientes_)
            replaceInsurance(db, empresa(), loan.value(QStringLiteral("CODIGO_PRESTAMO")).toString(), row);
    });
    if (saved)
        core::ui().information(windowTitle(), QStringLiteral("Datos Grabados con Exito"));
    return saved;
}

void TFrmValoresB12::BTN_CancelaClick() {
    editor.cancel();
    PageControl1->setCurrentIndex(0);
}

bool TFrmValoresB12::BTN_EliminarClick() {
    const QString codigo = Ed_Codigo_Prestamo->text().trimmed();
    if (codigo.isEmpty())
        return false;
    const bool removed = editor.remove(QStringLiteral("Mantenedor Bienes Raices"),
                                       QStringLiteral("Está seguro de borrar el registro?"),
                                       [&](core::Database& db) { deleteLoan(db, empresa(), codigo); });
    if (removed)
        PageControl1->setCurrentIndex(0);
    return removed;
}

void TFrmValoresB12::BTN_Excel1Click() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::runShowingFailure(windowTitle(), [&] {
        const QString sql = QStringLiteral("SELECT * FROM YQ_SUP_PRESTAMOS");
        if (generator::countRows(sql, {}) == 0)
            return;
        reports::ExportQuery q = reports::OpenExportQuery(sql);
        RPreview().Genera_Excel_Qry(q, QStringLiteral("Prestamos Actuales"));
    });
}

void TFrmValoresB12::Ed_PensionadoExit() {
    if (!editor.open())
        return;
    const bool pensionado = text(QStringLiteral("PENSIONADO")) == QLatin1String("S");
    field(QStringLiteral("DESCUENTO_PENSION"))->setEnabled(pensionado);
    field(QStringLiteral("MONTO_PENSION"))->setEnabled(pensionado);
    if (!pensionado)
        setText(QStringLiteral("MONTO_PENSION"), QStringLiteral("0"));
}

void TFrmValoresB12::setLoading(bool loading) {
    cancelLoad_ = false;
    for (QPushButton* b : {BitBtn1, BtnTXTVig, BitBtn4, BitBtn5, BTN_Confirma, BTN_Eliminar, BTN_Salir})
        b->setEnabled(!loading);
    BtnAbortar->setEnabled(loading);
    if (!loading)
        ProgressBar1->setValue(0);
}

void TFrmValoresB12::BitBtn1Click() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    setLoading(true);
    cargas.cargaPrestamos(FilenameEdit1->text().trimmed());
    Lbl_Resumen->setText(cargas.resumen);
    setLoading(false);
}

void TFrmValoresB12::BitBtn4Click() {
    const session::RunningForm running(*this);
    if (!running)
        return;
    setLoading(true);
    cargas.cargaSeguros(FilenameEdit2->text().trimmed());
    setLoading(false);
}

void TFrmValoresB12::BtnTXTVigClick() {
    cargas.estructuraPrestamos(carpetaEstructuras);
}

void TFrmValoresB12::BitBtn5Click() {
    cargas.estructuraSeguros(carpetaEstructuras);
}

}  // namespace circular1835::b12
