// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1512/flows/TFrmFlujosActivos1285.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/PacedProgress.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/preview/Report.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/RunningForm.h"

namespace {

const QString kCaption = QStringLiteral("Informe Flujos de Activos");

// An editable code box, upper case, that refuses a code not in its list with "¡Código Incorrecto!"
// titled title and empties itself; an empty entry is no error.
QComboBox* listaCodigos(QWidget* parent, const QString& name, const QString& title) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(box->lineEdit());
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box, title] {
        const QString code = core::Trim(box->currentText());
        if (code.isEmpty() || box->findText(code) >= 0) {
            return;
        }
        session::reg::refuse(title, QStringLiteral("¡Código Incorrecto!"));
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    });
    return box;
}

void llena(QComboBox* box, const QString& sql, const core::Params& params = {}) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    const QString actual = box->currentText();
    box->clear();
    while (q.next()) {
        box->addItem(core::Trim(q.asString(0)));
    }
    box->setCurrentIndex(-1);
    box->setEditText(actual);
}

QString codigo(const QComboBox* box) { return core::Trim(box->currentText()).toUpper(); }

}  // namespace

TFrmFlujosActivos1285::TFrmFlujosActivos1285(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmFlujosActivos1285"));
    setWindowTitle(kCaption);
    resize(387, 261);
    auto* grid = new QGridLayout(this);
    int fila = 0;
    auto etiqueta = [&](const QString& texto, QWidget* campo, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(texto, this), fila, 0);
        grid->addWidget(campo, fila, 1);
        if (extra != nullptr) {
            grid->addWidget(extra, fila, 2);
        }
        ++fila;
    };
    edFecha_Cierre = new QLineEdit(this);
    edFecha_Cierre->setObjectName(QStringLiteral("edFecha_Cierre"));
    session::fields::makeDate(edFecha_Cierre, QStringLiteral("Fecha Cierre"));
    edFecha_Cierre->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    etiqueta(QStringLiteral("Fecha Cierre :"), edFecha_Cierre);
    Combo_Cartera = listaCodigos(this, QStringLiteral("Combo_Cartera"), QStringLiteral("Carteras"));
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    etiqueta(QStringLiteral("Cartera :"), Combo_Cartera, CheckBoxConsolida);
    Ed_Tramos = listaCodigos(this, QStringLiteral("Ed_Tramos"), QStringLiteral("Tramos"));
    etiqueta(QStringLiteral("Tramo :"), Ed_Tramos);
    edInstrumento = listaCodigos(this, QStringLiteral("edInstrumento"), QStringLiteral("Instrumentos"));
    edInstrumentoCHK = new QCheckBox(this);
    edInstrumentoCHK->setObjectName(QStringLiteral("edInstrumentoCHK"));
    etiqueta(QStringLiteral("Instrumento :"), edInstrumento, edInstrumentoCHK);
    edMoneda = listaCodigos(this, QStringLiteral("edMoneda"), QStringLiteral("Monedas"));
    etiqueta(QStringLiteral("Moneda Resultado :"), edMoneda);

    auto grupo = [this](const QString& titulo, const QString& nombre, const QStringList& textos, QRadioButton** items) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(nombre);
        auto* l = new QVBoxLayout(g);
        for (int i = 0; i < textos.size(); ++i) {
            items[i] = new QRadioButton(textos.at(i), g);
            items[i]->setObjectName(nombre + QStringLiteral("_%1").arg(i));
            l->addWidget(items[i]);
        }
        items[0]->setChecked(true);
        return g;
    };
    RG_Calce = grupo(QStringLiteral("Tipos de Flujos"), QStringLiteral("RG_Calce"),
                     {QStringLiteral("Afectos a Calce"), QStringLiteral("No Elegibles"), QStringLiteral("Flujos Futuros")},
                     RG_Calce_Items);
    RG_TipoInforme = grupo(QStringLiteral("Tipo Informe"), QStringLiteral("RG_TipoInforme"),
                           {QStringLiteral("Resumido"), QStringLiteral("Por Instrumento"),
                            QStringLiteral("Por Equivalencia Instrumento"), QStringLiteral("Detallado (Arc.Plano)")},
                           RG_TipoInforme_Items);
    grid->addWidget(RG_Calce, fila, 0);
    grid->addWidget(RG_TipoInforme, fila++, 1, 1, 2);

    Lbl_Directorio = new QLabel(QStringLiteral("Directorio destino   :"), this);
    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    auto* carpeta = new QPushButton(QStringLiteral("..."), this);
    carpeta->setObjectName(QStringLiteral("BTN_Directorio"));
    connect(carpeta, &QPushButton::clicked, this, [this] {
        const QString folder = core::ui().folderName(QStringLiteral("Directorio destino"), DirectoryEdit1->text());
        if (!folder.isEmpty()) {
            DirectoryEdit1->setText(folder);
        }
    });
    grid->addWidget(Lbl_Directorio, fila, 0);
    grid->addWidget(DirectoryEdit1, fila, 1);
    grid->addWidget(carpeta, fila++, 2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    grid->addWidget(ProgressBar1, fila++, 0, 1, 3);

    BtnInforme = new QPushButton(QStringLiteral("&Informe"), this);
    BtnInforme->setObjectName(QStringLiteral("BtnInforme"));
    BtnInforme->setToolTip(QStringLiteral("Informe Calce "));
    BTN_Salir = new QPushButton(QStringLiteral("Salir"), this);
    BTN_Salir->setObjectName(QStringLiteral("BTN_Salir"));
    grid->addWidget(BtnInforme, fila, 1);
    grid->addWidget(BTN_Salir, fila, 2);
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Directorio), static_cast<QWidget*>(DirectoryEdit1),
                       static_cast<QWidget*>(carpeta), static_cast<QWidget*>(ProgressBar1)}) {
        w->setVisible(false);
    }

    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrmFlujosActivos1285::CheckBoxConsolidaClick);
    for (QRadioButton* r : RG_TipoInforme_Items) {
        connect(r, &QRadioButton::clicked, this, &TFrmFlujosActivos1285::RG_TipoInformeClick);
    }
    for (QRadioButton* r : RG_Calce_Items) {
        connect(r, &QRadioButton::clicked, this, &TFrmFlujosActivos1285::RG_CalceClick);
    }
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmFlujosActivos1285::BtnInformeClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmFlujosActivos1285::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFrmFlujosActivos1285::FormShow() {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    try {
        QList<session::CompanyPortfolio> pares;
        if (session::consolidationPairs(menu.sperfil_usuario, menu.sEmpresa_Usuario, pares)) {
            QStringList carteras;
            for (const session::CompanyPortfolio& par : pares) {
                carteras << core::Trim(par.cartera);
            }
            carteras.removeDuplicates();
            carteras.sort();
            Combo_Cartera->addItems(carteras);
            Combo_Cartera->setCurrentIndex(-1);
        }
        llena(Ed_Tramos, QStringLiteral("SELECT Codigo_Tramifica FROM YQ_FIN_COD_TRAMOS ORDER BY Codigo_Tramifica"));
        llena(edInstrumento, QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
        llena(edMoneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I')"
                                       " ORDER BY cod_moneda"));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmFlujosActivos1285::CheckBoxConsolidaClick() {
    // Refused during a run, the tick is undone and the portfolio typed stays.
    if (CheckBoxConsolida->isChecked() && !session::reg::mayWrite(CheckBoxConsolida)) {
        CheckBoxConsolida->setChecked(false);
        return;
    }
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    bool aceptado = false;
    if (CheckBoxConsolida->isChecked()) {
        try {
            aceptado = FrmConsolidaEmp::ParametrosEmpresas(menu.sperfil_usuario, menu.sEmpresa_Usuario);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    if (aceptado) {
        Combo_Cartera->setEditText(QStringLiteral("CONSOLIDA"));
        Combo_Cartera->setEnabled(false);
        return;
    }
    Combo_Cartera->setEditText(QString());
    Combo_Cartera->setEnabled(true);
    CheckBoxConsolida->setChecked(false);
}

asset_flows::TipoInforme TFrmFlujosActivos1285::tipoInforme() const {
    for (int i = 0; i < 4; ++i) {
        if (RG_TipoInforme_Items[i]->isChecked()) {
            return static_cast<asset_flows::TipoInforme>(i);
        }
    }
    return asset_flows::TipoInforme::Resumido;
}

asset_flows::TipoCalce TFrmFlujosActivos1285::tipoCalce() const {
    for (int i = 0; i < 3; ++i) {
        if (RG_Calce_Items[i]->isChecked()) {
            return static_cast<asset_flows::TipoCalce>(i);
        }
    }
    return asset_flows::TipoCalce::AfectosACalce;
}

void TFrmFlujosActivos1285::RG_TipoInformeClick() {
    const bool detallado = tipoInforme() == asset_flows::TipoInforme::Detallado;
    if (detallado) {
        RG_Calce_Items[2]->setChecked(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Directorio), static_cast<QWidget*>(DirectoryEdit1),
                       static_cast<QWidget*>(ProgressBar1), findChild<QWidget*>(QStringLiteral("BTN_Directorio"))}) {
        w->setVisible(detallado);
    }
    // The folder and the progress rows come and go: the window's frame follows them.
    session::resizeToFit(this, QSize(387, detallado ? 323 : 261));
    if (detallado) {
        DirectoryEdit1->setFocus();
    }
}

void TFrmFlujosActivos1285::RG_CalceClick() {
    if (tipoInforme() == asset_flows::TipoInforme::Detallado) {
        RG_Calce_Items[2]->setChecked(true);
    }
}

void TFrmFlujosActivos1285::BtnInformeClick() {
    // The brackets' writing lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    asset_flows::Parametros p;
    p.sCartera = codigo(Combo_Cartera);
    p.sTramo = codigo(Ed_Tramos);
    p.sMoneda = codigo(edMoneda);
    p.sInstrumento = codigo(edInstrumento);
    p.bInstrumentoPatron = edInstrumentoCHK->isChecked();
    p.bConsolida = CheckBoxConsolida->isChecked();
    p.calce = tipoCalce();
    p.informe = tipoInforme();
    p.sDirectorio = DirectoryEdit1->text().trimmed();
    p.sFecha_Cierre = edFecha_Cierre->text().trimmed();
    const bool detallado = p.informe == asset_flows::TipoInforme::Detallado;
    if (p.sCartera.isEmpty()) {
        core::ui().error(QStringLiteral("Ingreso de Carteras "), QStringLiteral("Ingrese Cartera"));
        return;
    }
    if (p.sTramo.isEmpty()) {
        core::ui().error(QStringLiteral("Ingreso de Tramos "), QStringLiteral("Ingrese Tramo"));
        return;
    }
    if (!core::TryStrToDate(p.sFecha_Cierre, p.dFecha_Cierre) || p.dFecha_Cierre == 0) {
        core::ui().error(QStringLiteral(" Ingreso de Fecha"), QStringLiteral("!Ingrese Fecha Cierre!"));
        return;
    }
    // The file's name and the report's title take the date as dd/mm/yyyy.
    p.sFecha_Cierre = core::DateToStr(p.dFecha_Cierre);
    dFecha_Cierre = p.dFecha_Cierre;
    if (p.sMoneda.isEmpty()) {
        core::ui().information(QStringLiteral("Ingreso de Monedas "), QStringLiteral(" Ingrese Moneda de Resultado"));
        return;
    }
    if (detallado && p.sDirectorio.isEmpty()) {
        core::ui().error(windowTitle(), QStringLiteral("Seleccione Directorio Destino"));
        DirectoryEdit1->setFocus();
        return;
    }
    const auto progreso = core::pacedRecords([this](int hechas, int de) {
        ProgressBar1->setMaximum(de);
        ProgressBar1->setValue(hechas);
        QApplication::processEvents();
    });
    BtnInforme->setEnabled(false);
    const bool grabado = asset_flows::Graba_Tramos(p, progreso);
    BtnInforme->setEnabled(true);
    if (!grabado) {
        return;
    }
    try {
        if (detallado) {
            archivo(p);
        } else {
            informe(p);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

void TFrmFlujosActivos1285::informe(const asset_flows::Parametros& p) {
    reports::Report report;
    QString sql;
    core::Params params;
    asset_flows::Prepara_Informe(p, report, sql, params);
    TFrmRPreview preview(this);
    preview.Table_Qry = 2;
    preview.Qry_excel = reports::OpenExportQuery(sql, params);
    preview.ShowReport(report);
}

void TFrmFlujosActivos1285::archivo(const asset_flows::Parametros& p) {
    const QString nombre = asset_flows::Nombre_Archivo(p.sDirectorio, p.sFecha_Cierre);
    if (QFile::exists(nombre)) {
        if (!DM_Comun().DialogoBox(windowTitle(), QStringLiteral("El archivo : ") + QFileInfo(nombre).fileName() +
                                                      QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?"))) {
            return;
        }
    }
    const auto progreso = [this](int hechas, int de) {
        ProgressBar1->setMaximum(de);
        ProgressBar1->setValue(hechas);
    };
    if (asset_flows::Genera_Archivo(p, nombre, progreso)) {
        DM_Comun().MensajeBox(QStringLiteral("Generación de Archivos"),
                              QStringLiteral("Los archivos ") + nombre + QStringLiteral(" y ") +
                                  QStringLiteral(" han sido creados\nen la carpeta: ") +
                                  QFileInfo(nombre).absolutePath());
    }
}
