#include "circular1835/b5/TFrmGeneracionb5.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <memory>

#include "circular1835/b5/B5WriteStep.h"
#include "circular1835/b5/TFrmFijaVariable_B5.h"
#include "circular1835/b5/TFrmFilial_B5.h"
#include "circular1835/b5/TFrmValores_B5.h"
#include "generator/GeneratorFile.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/RadioGroup.h"
#include "session/fields/TypedField.h"

TFrmGeneracionb5* FrmGeneracionb5 = nullptr;

namespace {

const QString kPrograma_VaR = QStringLiteral("XJV_SU_50_12_06");

generator::WindowFile windowFile() {
    generator::WindowFile f;
    f.objectName = QStringLiteral("FrmGeneracionb5");
    f.caption = QStringLiteral("Generación Archivo B5 (1835)");
    f.errorWidth = 80;
    f.erroresTitulo = QStringLiteral("ERRORES EN GENERACION ARCHIVO B5 (1835) AL ");
    f.erroresNombre = QStringLiteral("ERRORES EN GENERACION ARCHIVO B5 (1835)");
    return f;
}

}  // namespace

TFrmGeneracionb5::TFrmGeneracionb5(QWidget* parent) : StepsWindow(windowFile(), parent) {
    FrmGeneracionb5 = this;

    auto* tsa = new QGroupBox(QStringLiteral("TSA"), this);
    tsa->setObjectName(QStringLiteral("GroupTSA"));
    auto* tsaRow = new QHBoxLayout(tsa);
    Fecha_TSA =
        session::fields::dateField(tsa, QStringLiteral("Fecha_TSA"), QStringLiteral("Fecha  ult. TSA"));
    Fecha_TSA->setToolTip(QStringLiteral("Fecha de último proceso informado a S.V.S."));
    Chk_TSA_CFM = new QCheckBox(QStringLiteral("Incluye CFM desde R.V."), tsa);
    Chk_TSA_CFM->setObjectName(QStringLiteral("Chk_TSA_CFM"));
    Chk_TSA_CFM->setToolTip(QStringLiteral("Incluye Cuotas de Fondos desde Renta Variable"));
    tsaRow->addWidget(new QLabel(QStringLiteral("Fecha  ult. TSA :"), tsa));
    tsaRow->addWidget(Fecha_TSA);
    tsaRow->addWidget(Chk_TSA_CFM);
    addWide(tsa);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral(
        "[*] Considerar ingreso de \nparametro % participación\nextranjera  según \ncorresponda"));
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 5);
    addWide(Memo1);

    RG_B5 =
        session::radioGroup(this, QStringLiteral("RG_B5"), QStringLiteral("Mantenedores"),
                            {QStringLiteral("Renta Fija y Variable"), QStringLiteral("Acciones Extranjeras"),
                             QStringLiteral("Filiales Extranjeras")},
                            RG_B5Items);
    addWide(RG_B5);

    BtnLectura = addButton("BtnLectura", QStringLiteral("&Proceso"));
    BtnLectura->setToolTip(QStringLiteral("Cálculo para Generación Archivo B5"));
    BtnErrores = addButton("BtnErrores", QStringLiteral("&Errores"), false);
    BtnErrores->setToolTip(QStringLiteral("Impresión de Errores Generados en Lectura"));
    BtnGenera = addButton("BtnGenera", QStringLiteral("&Genera SVS"));
    BtnGenera->setToolTip(QStringLiteral("Generación de Archivo de Texto"));
    XJV_SU_50_12_06 = addButton("XJV_SU_50_12_06", QStringLiteral("Genera &VaR"));
    XJV_SU_50_12_06->setToolTip(QStringLiteral("Generación de Archivo de Texto  VaR"));
    BtnTXT = addButton("BtnTXT", QStringLiteral("Genera Excel"));
    BtnTXT->setToolTip(QStringLiteral("Informe Resumido por Instrumento"));
    BtnInforme = addButton("BtnInforme", QString());
    BtnInforme->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BtnInforme->setToolTip(QStringLiteral("Mantención de Datos Archivo B5"));
    TransparentButton1 = addButton("TransparentButton1", QStringLiteral("Salir"), false);
    XJV_SU_50_12_06->setEnabled(false);

    connect(BtnLectura, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnLecturaClick);
    connect(BtnErrores, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnErroresClick);
    connect(BtnInforme, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnInformeClick);
    connect(BtnGenera, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnGeneraClick);
    connect(XJV_SU_50_12_06, &QPushButton::clicked, this, &TFrmGeneracionb5::XJV_SU_50_12_06Click);
    connect(BtnTXT, &QPushButton::clicked, this, &TFrmGeneracionb5::BtnTXTClick);
    connect(TransparentButton1, &QPushButton::clicked, this, &QWidget::close);

    bindRead(opcionesLectura, QStringLiteral("B5"));

    finish();
    bool ejecuta = false, inserta = false, elimina = false, modifica = false;
    try {
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario,
                                  kPrograma_VaR, ejecuta, inserta, elimina, modifica);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    XJV_SU_50_12_06->setVisible(ejecuta);
}

TFrmGeneracionb5::~TFrmGeneracionb5() {
    if (FrmGeneracionb5 == this)
        FrmGeneracionb5 = nullptr;
}

void TFrmGeneracionb5::BtnGeneraClick() {
    const bool var = bSel_Var;
    // Only this run makes the VaR variant, also when a check stops it.
    bSel_Var = false;
    WriteHold hold;
    hold.archivo = QStringLiteral("B5");
    hold.next = XJV_SU_50_12_06;  // the VaR variant, once a file was written
    if (runWrite(hold, [&](bool bCierre, core::Progress& progress) {
            ultimaEscritura =
                circular1835::b5::generaArchivoB5(inputs(), var, bCierre, T_Paradox, core::ui(), progress);
            return ultimaEscritura.ok;
        }))
        focusOn(ultimaEscritura.foco);
}

void TFrmGeneracionb5::XJV_SU_50_12_06Click() {
    bSel_Var = true;
    BtnGeneraClick();
}

// One separated-text copy per record type, of the tables as last written.
void TFrmGeneracionb5::BtnTXTClick() {
    if (!copiasSeparadas())
        return;
    // The copies are of the tables as last written, so the VaR variant may follow them.
    XJV_SU_50_12_06->setEnabled(true);
}

bool TFrmGeneracionb5::copiasSeparadas() {
    const auto release = busy();
    if (!release)
        return false;
    using generator::exportCsv;
    struct Copia {
        const char* tabla;
        const char* columnas;
    };
    const Copia copias[] = {
        {"YQ_SUPER_B5_2",
         "TIPO, FOLIO_OPERACION, ITEM_OPERACION, TIPO_DE_INSTRUMENTO, VALOR_NOMINAL, PAIS, PAIS_MATRIZ, "
         "ESTADO_GARANTE,"
         " NOMBRE_DEL_EMISOR, CODIGO_INDIVIDUALIZACION, MONEDA, FECHA_EMISION, FECHA_COMPRA, "
         "FECHA_VENCIMIENTO,"
         " PLAZO_AL_VCTO, DURACION, TIPO_AMORTIZACION, TIPO_NOMINALES, TRATAMIENTO, TASA_EMISION, "
         "TASA_DE_INTERES,"
         " TASA_BASE, VALOR_COMPRA, TIR_DE_COMPRA, VALOR_PRESENTE, TIR_MERCADO, VALOR_DE_MERCADO, PROVISION,"
         " VALOR_FINAL, PROHIBICION, CATEGORIA_DE_RIESGO, INCREMENTO_RIESGO, ACTIVO_EN_MARGEN, "
         "ACTIVO_COMPRADO,"
         " ACTIVO_RESPALDA, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, RELACIONADO, CLASIFICACION_INVERSION, TSA, "
         "COBERTURA,"
         " METOD_CLASIF_VALORIZ_EEFF, CRITERIO_VALORIZACION, EFECTO_PATRIMONIO, MODELO_VALORACION,"
         " MODELO_PROPIO_DETERIORO, CUSTODIADO, NOMBRE_CUSTODIO, CLASIF_RIESGO_PAIS, REGULADOR"},
        {"YQ_SUPER_B5_3",
         "TIPO, TIPO_DE_INSTRUMENTO, PAIS, PAIS_MATRIZ, BOLSA, RUT_ADMINISTRADORA, VERIFICADOR, RUN, "
         "VERIFICADOR_RUN,"
         " NOMBRE_EMISOR, RUT_FONDO_P, DV_RUT_FONDO_P, NOMBRE_FONDO_P, CODIGO_INDIVIDUALIZACION, SERIE, "
         "MONEDA,"
         " TIPO_FONDO, SEGMENTO_FONDO, TIPO_INMOBILIARIO, SUBYACENTE, UNIDADES, CUOTAS_SUSCRITAS,"
         " PORCENTAJE_PARTICIPACION, REQUISITO_PRESENCIA, VALOR_BUSRATIL_UNITARIO, VALOR_LIBRO, "
         "VALOR_BUSRATIL,"
         " COSTO_HISTORICO, VALOR_CUOTA, VALOR_MERCADO, VALOR_FINAL, PROHIBICION, CLASIFICACION_DE_RIESGO,"
         " ACTIVO_EN_MARGEN, UNIDADES_EN_MARGEN, ACTIVO_COMPRADO, ACTIVO_RESPALDA, NOMBRE_DEL_FONDO, "
         "NOMBRE_CARTERA,"
         " RELACIONADO, FILIAL_COLIGADA, CLASIFICACION_INVERSION, TSA, COBERTURA, EFECTO_PATRIMONIO,"
         " METOD_CLASIF_VALORIZ_EEFF, CRITERIO_VALORIZACION, MODELO_VALORACION, MODELO_PROPIO_DETERIORO,"
         " CUSTODIADO, NOMBRE_CUSTODIO, CLASIF_RIESGO_PAIS, REGULADOR, SIMULTANEA"},
        {"YQ_SUPER_B5_4",
         "TIPO, TIPO_DE_INSTRUMENTO, PAIS, CLASIF_RIESGO_PAIS, REGULADOR, DESCRIPCION_DEL_INMUEBLE, "
         "TIPO_INMUEBLE,"
         " DESTINO, USO, PORCENTAJE_USO_PROPIO, UBICACION, SALDO_PLAZO_ARRIENDO, MONTO_ARRIENDO, "
         "FECHA_COMPRA,"
         " MONEDA, COSTO_HISTORICO, DEPRECIACION_ACUMULADA, VALOR_CONTABLE, VALOR_TASACION, "
         "FECHA_DE_TASACION,"
         " TOTAL_M2_TERRENO, TOTAL_M2_CONSTRUCCION, VALOR_TASACION_TERRENO_M2, VALOR_TASACION_CONSTRU_M2,"
         " PROVISION AS DETERIORO, VALOR_FINAL, ACTIVO_RESPALDA, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, TSA"},
        {"YQ_SUPER_B5_5",
         "TIPO, TIPO_INSTRUMENTO, PAIS, CLASIF_RIESGO_PAIS, REGULADOR, NOMBRE_FILIAL, FECHA_COMPRA,"
         " PARTICIPACION_PORCENTUAL, PATRIMONIO_FILIAL, RESULTADO_FILIAL, FECHA_ESTADOS_FINANCIEROS, "
         "VALOR_MERCADO,"
         " MAYOR_O_MENOR_VALOR, VALOR_FINAL, TSA"},
    };
    enableStepControls(false);
    int tipo = 2;
    for (const Copia& c : copias) {
        const QString archivo = QStringLiteral("B5_%1.csv").arg(tipo++);
        bool failed = false;
        exportCsv(QStringLiteral("SELECT ") + QLatin1String(c.columnas) + QStringLiteral(" FROM ") +
                      QLatin1String(c.tabla),
                  {}, generator::csvSeparator(), archivo,
                  generator::copyProposal(DirectoryEdit1->text(), archivo), windowTitle(),
                  core::ui(), QStringLiteral("El Archivo se Genero exitosamente"), &failed);
        if (failed)
            break;
    }
    enableStepControls(true);
    return true;
}

void TFrmGeneracionb5::BtnLecturaClick() {
    // "Genera &VaR" waits for a read that ends normally.
    runStep(
        [this] {
            circular1835::b5::B5Inputs b5;
            b5.fechaTsa = session::fields::dateOf(Fecha_TSA).value_or(core::kNullDate);
            b5.tsaCfm = Chk_TSA_CFM->isChecked();
            ultimaLectura = circular1835::b5::ejecutaLecturaB5(inputs(), b5, T_Paradox, opcionesLectura);
            focusOn(ultimaLectura.foco);
            return ultimaLectura.fin == generator::ReadOutcome::Fin::Terminado;
        },
        XJV_SU_50_12_06);
}

void TFrmGeneracionb5::BtnInformeClick() {
    if (running())
        return;
    try {
        std::unique_ptr<QDialog> registro;
        if (RG_B5Items[0]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmFijaVariable_B5>(this);
        else if (RG_B5Items[1]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmValores_B5>(this);
        else if (RG_B5Items[2]->isChecked())
            registro = std::make_unique<circular1835::b5::TFrmFilial_B5>(this);
        if (registro)
            session::execModal(*registro);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
}
