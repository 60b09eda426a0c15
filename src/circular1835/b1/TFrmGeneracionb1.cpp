#include "circular1835/b1/TFrmGeneracionb1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "circular1835/generator/WindowProgress.h"
#include "circular1835/b1/B1WriteStep.h"
#include "circular1835/b1/registers/TFrmValoresProvisionB1.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/errors/TFrmReport_Errores.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/dialogs/Frm_SeleccionDatos.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/startup/RunId.h"

TFrmGeneracionb1* FrmGeneracionb1 = nullptr;

using circular1835::kCaptionGeneracionB1;

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

TDateTime leeFecha(const QLineEdit* edit) { return session::fields::dateOf(edit).value_or(core::kNullDate); }

QStringList lista(const QString& sql, const core::Params& params) {
    core::Query q = db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList out;
    while (q.next()) out << q.asString(0).trimmed();
    return out;
}

}  // namespace

TFrmGeneracionb1::TFrmGeneracionb1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGeneracionb1"));
    setWindowTitle(kCaptionGeneracionB1);
    FrmGeneracionb1 = this;

    auto* grid = new QGridLayout(this);
    const auto etiqueta = [&](const QString& texto, int fila) { grid->addWidget(new QLabel(texto, this), fila, 0); };

    Combo_Cartera = new QComboBox(this);
    Combo_Cartera->setObjectName(QStringLiteral("Combo_Cartera"));
    Combo_Cartera->setEditable(true);
    Combo_Cartera->setInsertPolicy(QComboBox::NoInsert);
    Combo_Cartera->lineEdit()->setMaxLength(10);
    connect(Combo_Cartera->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { Combo_Cartera->lineEdit()->setText(t.toUpper()); });
    connect(Combo_Cartera->lineEdit(), &QLineEdit::editingFinished, this, &TFrmGeneracionb1::Combo_CarteraNotInList);
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    etiqueta(QStringLiteral("Cartera :"), 0);
    grid->addWidget(Combo_Cartera, 0, 1);
    grid->addWidget(CheckBoxConsolida, 0, 2);

    Fecha_Proceso = new QLineEdit(this);
    Fecha_Proceso->setObjectName(QStringLiteral("Fecha_Proceso"));
    Fecha_Proceso->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    etiqueta(QStringLiteral("Fecha Proceso :"), 1);
    grid->addWidget(Fecha_Proceso, 1, 1);
    session::fields::makeDate(Fecha_Proceso, QStringLiteral("Fecha Proceso"));

    DirectoryEdit1 = new QLineEdit(this);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setReadOnly(true);
    auto* carpeta = new QPushButton(QStringLiteral("..."), this);
    carpeta->setObjectName(QStringLiteral("BtnDirectorio"));
    connect(carpeta, &QPushButton::clicked, this, [this] {
        const QString folder = core::ui().folderName(QStringLiteral("Directorio Destino"), DirectoryEdit1->text());
        if (!folder.isEmpty()) DirectoryEdit1->setText(folder);
    });
    etiqueta(QStringLiteral("Directorio Destino :"), 2);
    grid->addWidget(DirectoryEdit1, 2, 1);
    grid->addWidget(carpeta, 2, 2);

    Fecha_TSA = new QLineEdit(this);
    Fecha_TSA->setObjectName(QStringLiteral("Fecha_TSA"));
    Fecha_TSA->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    etiqueta(QStringLiteral("Fecha TSA :"), 3);
    grid->addWidget(Fecha_TSA, 3, 1);
    session::fields::makeDate(Fecha_TSA, QStringLiteral("Fecha TSA"));

    auto* custodia = new QGroupBox(QStringLiteral("Paremetros Clasificacion Custodia"), this);
    auto* custodiaGrid = new QGridLayout(custodia);
    const auto nodo = [&](QComboBox*& box, const char* name, const QString& texto, int fila) {
        box = new QComboBox(custodia);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        custodiaGrid->addWidget(new QLabel(texto, custodia), fila, 0);
        custodiaGrid->addWidget(box, fila, 1);
    };
    nodo(Ed_Custodiable, "Ed_Custodiable", QStringLiteral("Custodiable :"), 0);
    nodo(Ed_Excepciones, "Ed_Excepciones", QStringLiteral("Excepcion :"), 1);
    nodo(Ed_NoCustodiable, "Ed_NoCustodiable", QStringLiteral("No Custodiable :"), 2);
    grid->addWidget(custodia, 4, 0, 1, 3);

    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto* filtrosLayout = new QHBoxLayout(filtros);
    Chk_Emisores = new QCheckBox(QStringLiteral("Emisores"), filtros);
    Chk_Emisores->setObjectName(QStringLiteral("Chk_Emisores"));
    Chk_Instrumentos = new QCheckBox(QStringLiteral("Instrumentos"), filtros);
    Chk_Instrumentos->setObjectName(QStringLiteral("Chk_Instrumentos"));
    filtrosLayout->addWidget(Chk_Emisores);
    filtrosLayout->addWidget(Chk_Instrumentos);
    grid->addWidget(filtros, 5, 0, 1, 3);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    grid->addWidget(ProgressBar1, 6, 0, 1, 3);

    auto* botones = new QVBoxLayout;
    const auto boton = [&](QPushButton*& b, const char* name, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(name));
        botones->addWidget(b);
    };
    boton(BtnLectura, "BtnLectura", QStringLiteral("&Proceso"));
    boton(BtnGenera, "BtnGenera", QStringLiteral("Genera &SVS"));
    boton(BtnGeneraVaR, "BtnGeneraVaR", QStringLiteral("Genera &VaR"));
    boton(BtnTXT, "BtnTXT", QStringLiteral("Archivo .csv"));
    boton(BtnErrores, "BtnErrores", QStringLiteral("&Errores"));
    boton(Btn_Datos, "Btn_Datos", QStringLiteral("&Provisión"));
    boton(TransparentButton1, "TransparentButton1", QStringLiteral("Salir"));
    botones->addStretch();
    grid->addLayout(botones, 0, 3, 7, 1);

    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrmGeneracionb1::CheckBoxConsolidaClick);
    connect(Chk_Emisores, &QCheckBox::clicked, this, &TFrmGeneracionb1::Chk_EmisoresClick);
    connect(Chk_Instrumentos, &QCheckBox::clicked, this, &TFrmGeneracionb1::Chk_InstrumentosClick);
    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnLecturaClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnGeneraClick);
    connect(BtnGeneraVaR, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnGeneraVaRClick);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnTXTClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb1::BtnErroresClick);
    connect(Btn_Datos, &QPushButton::clicked, this, &TFrmGeneracionb1::Btn_DatosClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    opcionesLectura.habilitaControles = [this](bool enabled) { habilitaControles(enabled); };
    opcionesLectura.muestraErrores = [this] { BtnErroresClick(); };
    opcionesLectura.abreProgreso = [this](bool bCierre) {
        return std::make_unique<circular1835::generator::WindowProgress>(circular1835::generator::WindowProgress::Paso::Lectura, bCierre,
                                                                ProgressBar1);
    };

    FormCreate();
}

TFrmGeneracionb1::~TFrmGeneracionb1() {
    if (FrmGeneracionb1 == this) FrmGeneracionb1 = nullptr;
}

void TFrmGeneracionb1::FormCreate() {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    const QString empresa = menu.sEmpresa_Usuario;
    try {
        const QStringList consolida =
            lista(QStringLiteral("SELECT CONSOLIDA FROM YQ_SYS_PERFIL WHERE COD_PERFIL = :perfil"),
                  {{QStringLiteral(":perfil"), menu.sperfil_usuario}});
        QStringList carteras;
        bool listaCarteras = true;
        if (consolida.isEmpty() || consolida.first() == QStringLiteral("EMPRESA")) {
            carteras = lista(QStringLiteral("SELECT COD_CARTERA FROM YQ_FIN_CARTERAS WHERE COD_EMPRESA = :empresa"
                                            " ORDER BY cod_cartera"),
                             {{QStringLiteral(":empresa"), empresa}});
        } else if (consolida.first() == QStringLiteral("HOLDING")) {
            const QStringList holding =
                lista(QStringLiteral("SELECT CODIGO_HOLDING FROM YQ_SYS_DEF_HOLDING WHERE CODIGO_EMPRESA = :empresa"),
                      {{QStringLiteral(":empresa"), empresa}});
            if (holding.isEmpty()) {
                core::ui().information(QStringLiteral(" Informe Consolidado"),
                                       QStringLiteral("Empresa ") + empresa + QStringLiteral(" no pertenece a ningun holding"));
                listaCarteras = false;
            } else {
                carteras = lista(QStringLiteral("SELECT DISTINCT c.COD_CARTERA FROM YQ_SYS_DEF_HOLDING h"
                                                " JOIN YQ_FIN_CARTERAS c ON c.COD_EMPRESA = h.CODIGO_EMPRESA"
                                                " WHERE h.CODIGO_HOLDING = :holding ORDER BY c.cod_cartera"),
                                 {{QStringLiteral(":holding"), holding.first()}});
            }
        } else {
            core::ui().information(QStringLiteral(" Informe Consolidado"),
                                   QStringLiteral("No se ha definido nivel de consolidación para este perfil de usuario "));
            listaCarteras = false;
        }
        if (!listaCarteras) return;
        Combo_Cartera->addItems(carteras);
        Combo_Cartera->setCurrentIndex(-1);
        Combo_Cartera->setEditText(QString());

        const QStringList nodos = lista(QStringLiteral("SELECT DESCRIPCION_NODO FROM YQ_SYS_EST_CLA"
                                                       " WHERE Codigo_Objeto = 'CUSTODIA' ORDER BY NODO"),
                                        {});
        QComboBox* const cajas[] = {Ed_Custodiable, Ed_Excepciones, Ed_NoCustodiable};
        for (int i = 0; i < 3; ++i) {
            cajas[i]->addItems(nodos);
            QString guardado;
            DM_Comun().Busca_param_proceso(QStringLiteral("SUPERB1"), QStringLiteral("CUSTODIA%1").arg(i + 1), guardado);
            cajas[i]->setEditText(guardado);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    bGenera_Var = false;
    if (!menu.sArchivo_Ini.isEmpty()) {
        DirectoryEdit1->setText(core::IniSettings(menu.sArchivo_Ini)
                                    .readString(QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"), QString()));
    }
}

circular1835::B1FormInputs TFrmGeneracionb1::entradas() const {
    circular1835::B1FormInputs in;
    in.cartera = Combo_Cartera->currentText().trimmed();
    in.consolida = CheckBoxConsolida->isChecked();
    in.fechaProceso = leeFecha(Fecha_Proceso);
    in.fechaTsa = leeFecha(Fecha_TSA);
    in.directorioDestino = DirectoryEdit1->text();
    in.custodiable = Ed_Custodiable->currentText();
    in.excepcion = Ed_Excepciones->currentText();
    in.noCustodiable = Ed_NoCustodiable->currentText();
    in.filtroEmisores = Chk_Emisores->isChecked();
    in.filtroInstrumentos = Chk_Instrumentos->isChecked();
    return in;
}

void TFrmGeneracionb1::CheckBoxConsolidaClick() {
    if (DM_Global_Var().bCierre) return;
    if (!CheckBoxConsolida->isChecked()) {
        Combo_Cartera->setEditText(QString());
        Combo_Cartera->setEnabled(true);
        return;
    }
    bool ok = false;
    try {
        ok = FrmConsolidaEmp::ParametrosEmpresas(DM_Variables_Menu().sperfil_usuario, DM_Variables_Menu().sEmpresa_Usuario);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    if (ok) {
        Combo_Cartera->setEditText(QStringLiteral("CONSOLIDA"));
        Combo_Cartera->setEnabled(false);
    } else {
        Combo_Cartera->setEditText(QString());
        Combo_Cartera->setEnabled(true);
        Combo_Cartera->setFocus();
        CheckBoxConsolida->setChecked(false);
    }
}

void TFrmGeneracionb1::Combo_CarteraNotInList() {
    const QString texto = Combo_Cartera->currentText().trimmed();
    if (texto.isEmpty() || !Combo_Cartera->isEnabled() || Combo_Cartera->findText(texto) >= 0) return;
    core::ui().error(QStringLiteral("carteras"), QStringLiteral("¡Código Cartera Incorrecto!"));
    Combo_Cartera->setEditText(QString());
}

void TFrmGeneracionb1::filtroExit(QCheckBox* box, const QString& parametro) {
    bool hay = false;
    try {
        hay = !lista(QStringLiteral("SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso AND parametro = :parametro"),
                     {{QStringLiteral(":proceso"), QString::number(session::RunId())},
                      {QStringLiteral(":parametro"), parametro}})
                   .isEmpty();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    if (!hay) box->setChecked(false);
}

void TFrmGeneracionb1::Chk_EmisoresClick() {
    if (Chk_Emisores->isChecked()) {
        try {
            Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_SYS_ID_TIPO"), QStringLiteral("CODIGO_IDENTIDAD"),
                                                    QStringLiteral(" TIPO_EMPRESA = 'EMI'"), QStringLiteral("B1_EMISOR"));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Chk_EmisoresExit();
}

void TFrmGeneracionb1::Chk_EmisoresExit() { filtroExit(Chk_Emisores, QStringLiteral("B1_EMISOR")); }

void TFrmGeneracionb1::Chk_InstrumentosClick() {
    if (Chk_Instrumentos->isChecked()) {
        try {
            Frm_SeleccionDatos::SeleccionParametros(QStringLiteral("YQ_FIN_INSTRUM"), QStringLiteral("COD_INSTRUMENTO"),
                                                    QString(), QStringLiteral("B1_INST"));
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    Chk_InstrumentosExit();
}

void TFrmGeneracionb1::Chk_InstrumentosExit() { filtroExit(Chk_Instrumentos, QStringLiteral("B1_INST")); }

void TFrmGeneracionb1::habilitaControles(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{BtnLectura, BtnGenera, BtnGeneraVaR, BtnErrores, BtnTXT, Combo_Cartera,
                                                     Fecha_Proceso, DirectoryEdit1, CheckBoxConsolida}) {
        w->setEnabled(enabled);
    }
    // A consolidated selection keeps the portfolio box locked on "CONSOLIDA".
    if (enabled && CheckBoxConsolida->isChecked()) Combo_Cartera->setEnabled(false);
    if (enabled) ProgressBar1->setValue(0);
}

// The window's actions while one of its runs goes on: the runs process window events between rows,
// so a second click would start a run inside the first (or commit its transaction).
QScopeGuard<std::function<void()>> TFrmGeneracionb1::ocupada() {
    QList<QPair<QWidget*, bool>> antes;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnLectura, BtnGenera, BtnGeneraVaR, BtnTXT, BtnErrores, Btn_Datos,
                                                     TransparentButton1}) {
        antes.append({w, w->isEnabled()});
        w->setEnabled(false);
    }
    enCurso_ = true;
    return QScopeGuard<std::function<void()>>([this, antes] {
        enCurso_ = false;
        for (const auto& [w, enabled] : antes) w->setEnabled(enabled);
    });
}

void TFrmGeneracionb1::BtnLecturaClick() {
    if (enCurso_) return;
    const auto libera = ocupada();
    if (!session::fields::checkFields(this, windowTitle())) return;
    bGenera_Var = false;
    ultimaLectura = circular1835::ejecutaLecturaB1(entradas(), T_Paradox, opcionesLectura);
    switch (ultimaLectura.foco) {
        case circular1835::B1Control::Cartera: Combo_Cartera->setFocus(); break;
        case circular1835::B1Control::FechaProceso: Fecha_Proceso->setFocus(); break;
        case circular1835::B1Control::Ninguno: break;
    }
}

void TFrmGeneracionb1::BtnGeneraClick() {
    if (enCurso_) return;
    const auto libera = ocupada();
    if (!session::fields::checkFields(this, windowTitle())) return;
    const bool bCierre = DM_Global_Var().bCierre;
    circular1835::generator::WindowProgress progress(circular1835::generator::WindowProgress::Paso::Escritura, bCierre, ProgressBar1);
    circular1835::generaArchivoB1(entradas(), bGenera_Var, bCierre, core::ui(), progress);
}

void TFrmGeneracionb1::BtnGeneraVaRClick() {
    if (enCurso_) return;
    // Only this run writes the VaR variant: a later "Genera &SVS" writes the whole file again.
    bGenera_Var = true;
    const auto restaura = qScopeGuard([this] { bGenera_Var = false; });
    BtnGeneraClick();
}

void TFrmGeneracionb1::BtnTXTClick() {
    if (enCurso_) return;
    const auto libera = ocupada();
    if (session::fields::checkFields(this, windowTitle())) circular1835::exportaArchivoB1Csv(entradas(), core::ui());
}

void TFrmGeneracionb1::Btn_DatosClick() {
    circular1835::TFrmValoresProvisionB1 provisiones(this);
    session::execModal(provisiones);
}

void TFrmGeneracionb1::BtnErroresClick() {
    try {
        TFrmReport_Errores report;
        for (const circular1835::B1Error& e : T_Paradox.rows()) {
            core::MemTable& t = report.T_Paradox;
            t.append();
            t.field(QStringLiteral("Error")).setAsString(e.error.left(60));
            t.field(QStringLiteral("Nemotecnico")).setAsString(e.nemotecnico);
            t.field(QStringLiteral("Emisor")).setAsString(e.emisor);
            t.field(QStringLiteral("Instrumento")).setAsString(e.instrumento);
            t.field(QStringLiteral("Serie")).setAsString(e.serie);
            t.field(QStringLiteral("Modulo")).setAsString(e.modulo);
            t.field(QStringLiteral("Modulo_Error")).setAsString(e.moduloError);
            t.post();
        }
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                          DM_Variables_Menu().fItem_Dir_Usuario, report.Label_Razon_Social,
                                                          report.Label_Direccion, report.Label_Ubicacion, found);
        report.Lbl_Titulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B1 AL ") + Fecha_Proceso->text();
        report.frxReport1.name = QStringLiteral("ERRORES EN GENERACION ARCHIVO B1");
        report.frxReport1.printDialog = true;
        report.exportRows = true;
        report.Preview();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}

bool TFrmGeneracionb1::FormCloseQuery() { return !enCurso_ && BtnLectura->isEnabled(); }

void TFrmGeneracionb1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    QWidget::closeEvent(event);
}
