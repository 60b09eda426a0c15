#include "circular1835/b5/TFrmIngFijaVariable_B5.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b5/B5EntryFields.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

using session::reg::refuse;

TFrmIngFijaVariable_B5::TFrmIngFijaVariable_B5(TDateTime fechaCierre, QWidget* parent)
    : B5EntryDialog("FrmIngFijaVariable_B5",
                    QStringLiteral("Mantenedor Inst. de Deuda Fija y Variable Archivo B5"), parent),
      fecha_(fechaCierre) {
    layOut({datosInstrumento(), valores(), datosAnexos()});
    connect(Ed_Nemotecnico, &QComboBox::activated, this, &TFrmIngFijaVariable_B5::Ed_NemotecnicoCloseUp);
    connect(Ed_Emisor, &QComboBox::activated, this, &TFrmIngFijaVariable_B5::Ed_EmisorCloseUp);
    connect(Ed_Instrumento, &QComboBox::activated, this, &TFrmIngFijaVariable_B5::Ed_InstrumentoCloseUp);
    connect(Btn_Regulador, &QPushButton::clicked, this, &TFrmIngFijaVariable_B5::Btn_ReguladorClick);
}

EntryGroup TFrmIngFijaVariable_B5::datosInstrumento() {
    using session::fields::dateField;
    Ed_Tipo_Instrumento = textField(this, "Ed_Tipo_Instrumento", 10, true);
    Ed_Nemotecnico = checkedList(this, "Ed_Nemotecnico", QStringLiteral("Nemotecnico"));
    Ed_Isin_Cusip = textField(this, "Ed_Isin_Cusip", 40);
    session::reg::keepUpperCase(Ed_Isin_Cusip);
    Ed_Emisor = checkedList(this, "Ed_Emisor", QStringLiteral("Emisor"));
    Ed_Nombre_Emisor = textField(this, "Ed_Nombre_Emisor", 40, true);
    Ed_Tipo_Interes = checkedList(this, "Ed_Tipo_Interes", QStringLiteral("Tipo Interés"));
    Ed_Pais = textField(this, "Ed_Pais", 10, true);
    Ed_Estado_Garante = textField(this, "Ed_Estado_Garante", 40);
    Ed_Moneda = checkedList(this, "Ed_Moneda", QStringLiteral("Moneda"));
    Ed_Fecha_Emision = dateField(this, QStringLiteral("Ed_Fecha_Emision"), QStringLiteral("Fecha Emisión"));
    Ed_Fecha_Compra = dateField(this, QStringLiteral("Ed_Fecha_Compra"), QStringLiteral("Fecha Compra"));
    Ed_Fecha_Vencimiento =
        dateField(this, QStringLiteral("Ed_Fecha_Vencimiento"), QStringLiteral("Fecha Vencimiento"));
    Ed_Tasa_de_Interes = textField(this, "Ed_Tasa_de_Interes", 20);
    session::reg::keepUpperCase(Ed_Tasa_de_Interes);
    Ed_Instrumento = checkedList(this, "Ed_Instrumento", QStringLiteral("Instrumento"));
    Ed_Prohibicion = checkedList(this, "Ed_Prohibicion", QStringLiteral("Prohibicion"));
    Ed_Clasif_Riesgo =
        checkedList(this, "Ed_Clasif_Riesgo", QStringLiteral("Clasificación de Riesgo"), false);
    Ed_Margen_Pacto = checkedList(this, "Ed_Margen_Pacto", QStringLiteral("Activo en Margen o Pacto"));
    Ed_Clasificacion_Inversion =
        choice(this, "Ed_Clasificacion_Inversion", {QStringLiteral("M"), QStringLiteral("D")},
               QStringLiteral("Clasificacion Inversion debe ser M o D."));
    return {QStringLiteral("Datos Instrumento"),
            {{"Tipo Instrumento", Ed_Tipo_Instrumento, "TIPO_INSTRUMENTO"},
             {"Nemotécnico", Ed_Nemotecnico, "Nemotecnico"},
             {"ISIN - CUSIP", Ed_Isin_Cusip, "Isin_Cusip"},
             {"Emisor", Ed_Emisor, "Emisor"},
             {"Nombre Emisor", Ed_Nombre_Emisor, "Nombre_Emisor"},
             {"Tipo Interés", Ed_Tipo_Interes, "Tipo_Interes"},
             {"País", Ed_Pais, "Pais"},
             {"Estado Garante", Ed_Estado_Garante, "Estado_Garante"},
             {"Moneda", Ed_Moneda, "Moneda"},
             {"Fecha Emisión", Ed_Fecha_Emision, "Fecha_Emision"},
             {"Fecha Compra", Ed_Fecha_Compra, "Fecha_Compra"},
             {"Fecha Vencimiento", Ed_Fecha_Vencimiento, "Fecha_Vencimiento"},
             {"Tasa de Interés", Ed_Tasa_de_Interes, "Tasa_de_Interes"},
             {"Instrumento", Ed_Instrumento, "INSTRUMENTO"},
             {"Prohibición", Ed_Prohibicion, "Prohibicion"},
             {"Clasificación de Riesgo", Ed_Clasif_Riesgo, "Clasif_Riesgo"},
             {"Activo en Margen o Pacto", Ed_Margen_Pacto, "Margen_Pacto"},
             {"Clasificación Inversión ", Ed_Clasificacion_Inversion, "CLASIFICACION_INVERSION"}}};
}

EntryGroup TFrmIngFijaVariable_B5::valores() {
    const auto numero = [this](const char* name, const char* label) {
        return session::fields::numberField(this, QString::fromUtf8(name), QString::fromUtf8(label));
    };
    Ed_Valor_Nominal = numero("Ed_Valor_Nominal", "Valor Nominal");
    Ed_Tipo_Nominales = choice(this, "Ed_Tipo_Nominales", {QStringLiteral("I"), QStringLiteral("F")},
                               QStringLiteral("Tipo Nominales debe ser I o F."));
    Ed_Tasa_Emision = numero("Ed_Tasa_Emision", "Tasa Emisión");
    Ed_Tasa_Base = checkedList(this, "Ed_Tasa_Base", QStringLiteral("Tasa Base"));
    Ed_Tasa_Base->lineEdit()->setMaxLength(12);
    Ed_Valor_Compra = numero("Ed_Valor_Compra", "Valor Compra");
    Ed_Tasa_Mercado = numero("Ed_Tasa_Mercado", "Tasa Mercado");
    Ed_Valor_Mercado = numero("Ed_Valor_Mercado", "Valor Mercado");
    Ed_Prov_Voluntaria = numero("Ed_Prov_Voluntaria", "Provisión UM");
    Ed_Tasa_Compra = numero("Ed_Tasa_Compra", "Tasa Compra");
    Ed_Valor_Pte_UM_Cpa = numero("Ed_Valor_Pte_UM_Cpa", "Valor Presente UM Compra");
    Ed_Valor_Final = numero("Ed_Valor_Final", "Valor Final M$");
    return {QStringLiteral("Valores"),
            {{"Valor Nominal", Ed_Valor_Nominal, "VALOR_NOMINAL"},
             {"Tipo Nominales", Ed_Tipo_Nominales, "TIPO_NOMINALES"},
             {"Tasa Emisión", Ed_Tasa_Emision, "TASA_EMISION"},
             {"Tasa Base", Ed_Tasa_Base, "TASA_BASE"},
             {"Valor Compra", Ed_Valor_Compra, "VALOR_COMPRA"},
             {"Tasa Mercado", Ed_Tasa_Mercado, "TASA_MERCADO"},
             {"Valor Mercado", Ed_Valor_Mercado, "VALOR_DE_MERCADO"},
             {"Provisión UM", Ed_Prov_Voluntaria, "Prov_Voluntaria"},
             {"Tasa Compra", Ed_Tasa_Compra, "Tasa_Compra"},
             {"Valor Presente UM Compra", Ed_Valor_Pte_UM_Cpa, "Valor_Pte_UM_Cpa"},
             {"Valor Final M$", Ed_Valor_Final, "Valor_Final"}}};
}

EntryGroup TFrmIngFijaVariable_B5::datosAnexos() {
    // A code list whose values are kept as typed.
    const auto lista = [this](const char* name, const char* kind) {
        return checkedList(this, name, QString::fromUtf8(kind), false);
    };
    const auto mayusculas = [this](const char* name, int maxLength) {
        QLineEdit* edit = textField(this, name, maxLength);
        session::reg::keepUpperCase(edit);
        return edit;
    };
    Ed_Activo_Comprado = checkedList(this, "Ed_Activo_Comprado", QStringLiteral("Activo Comprado en CDV"));
    ed_TSA = lista("ed_TSA", "TSA");
    Ed_Metodo_Valoriz = lista("Ed_Metodo_Valoriz", "Método Clasificación Valoriz.");
    Ed_Modelo_Valoracion = lista("Ed_Modelo_Valoracion", "Modelo Valoración");
    Ed_Modelo_Propio = lista("Ed_Modelo_Propio", "Modelo Propio Deterioro");
    Ed_Criterio_Valoriz = lista("Ed_Criterio_Valoriz", "Criterio Valorización");
    Ed_Cobertura = lista("Ed_Cobertura", "Cobertura");
    Ed_Custodiado = lista("Ed_Custodiado", "Custodiado");
    Ed_Clasif_Riesgo_Pais = lista("Ed_Clasif_Riesgo_Pais", "Clasif.Riesgo País");
    Ed_Clasif_Riesgo_Pais->setToolTip(QStringLiteral("Clasificación de riesgo para país"));
    Ed_Regulador = mayusculas("Ed_Regulador", 10);
    Btn_Regulador = reguladorButton(this);
    Ed_Nombre_Custodio = mayusculas("Ed_Nombre_Custodio", 20);
    Ed_Pais_Matriz = mayusculas("Ed_Pais_Matriz", 0);
    Ed_Plazo_Al_Vcto = session::fields::numberField(this, QStringLiteral("Ed_Plazo_Al_Vcto"),
                                                    QStringLiteral("Plazo al Vcto"));
    Ed_Duracion =
        session::fields::numberField(this, QStringLiteral("Ed_Duracion"), QStringLiteral("Duration"));
    Ed_Tipo_Amortizacion = plainList(this, "Ed_Tipo_Amortizacion");
    Ed_Incremento_Riesgo = plainList(this, "Ed_Incremento_Riesgo");
    Ed_Efecto_Patrimonio = plainList(this, "Ed_Efecto_Patrimonio");
    return {QStringLiteral("Datos Anexos"),
            {{"Activo Comprado en CDV", Ed_Activo_Comprado, "Activo_Comprado"},
             {"TSA", ed_TSA, "TSA"},
             {"Método Clasificación Valoriz.", Ed_Metodo_Valoriz, "METOD_CLASIF_VALORIZ_EEFF"},
             {"Modelo Valoración", Ed_Modelo_Valoracion, "MODELO_VALORACION"},
             {"Modelo Propio Deterioro", Ed_Modelo_Propio, "MODELO_PROPIO_DETERIORO"},
             {"Criterio Valorización", Ed_Criterio_Valoriz, "CRITERIO_VALORIZACION"},
             {"Cobertura", Ed_Cobertura, "COBERTURA"},
             {"Custodiado", Ed_Custodiado, "CUSTODIADO"},
             {"Clasif.Riesgo País", Ed_Clasif_Riesgo_Pais, "CLASIF_RIESGO_PAIS"},
             {"Regulador", Ed_Regulador, "REGULADOR", Btn_Regulador},
             {"Nombre Custodio", Ed_Nombre_Custodio, "NOMBRE_CUSTODIO"},
             {"Pais Matriz", Ed_Pais_Matriz, "PAIS_MATRIZ"},
             {"Plazo al Vcto", Ed_Plazo_Al_Vcto, "PLAZO_AL_VCTO"},
             {"Duration", Ed_Duracion, "DURATION"},
             {"Tipo Amortizacion", Ed_Tipo_Amortizacion, "TIPO_AMORTIZACION"},
             {"Incremento Riesgo", Ed_Incremento_Riesgo, "INCREMENTO_RIESGO"},
             {"Efecto Patrimonioo", Ed_Efecto_Patrimonio, "EFECTO_PATRIMONIO"}}};
}

void TFrmIngFijaVariable_B5::openLists() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    fillLookup(Ed_Nemotecnico,
               QStringLiteral(
                   "SELECT DISTINCT Codigo_Nemotecnico FROM YQ_FIN_NEM_RFIJA ORDER BY Codigo_Nemotecnico"));
    fillLookup(Ed_Emisor,
               QStringLiteral("SELECT CODIGO_IDENTIDAD FROM YQ_SYS_IDENTIDAD WHERE JURIDICO_NATURAL = 'J'"
                              " ORDER BY CODIGO_IDENTIDAD"));
    fillLookup(Ed_Moneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    fillLookup(
        Ed_Tasa_Base,
        QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS WHERE TIPO_MONEDA = 'T' ORDER BY COD_MONEDA"));
    fillLookup(Ed_Instrumento,
               QStringLiteral("SELECT COD_INSTRUMENTO FROM YQ_FIN_INSTRUM ORDER BY COD_INSTRUMENTO"));
    fillGeneralCodes(Ed_Tipo_Interes, QStringLiteral("TIPOINT"));
    for (QComboBox* box : {Ed_Prohibicion, ed_TSA, Ed_Modelo_Propio, Ed_Custodiado, Ed_Incremento_Riesgo})
        fillGeneralCodes(box, QStringLiteral("SIONO"));
    fillGeneralCodes(Ed_Clasif_Riesgo, QStringLiteral("SERIES"));
    fillGeneralCodes(Ed_Clasif_Riesgo_Pais, QStringLiteral("SERIES"));
    fillGeneralCodes(Ed_Margen_Pacto, QStringLiteral("ACTMARPACT"));
    fillGeneralCodes(Ed_Activo_Comprado, QStringLiteral("TIPCPAB5"));
    fillGeneralCodes(Ed_Metodo_Valoriz, QStringLiteral("METVAL"));
    fillGeneralCodes(Ed_Modelo_Valoracion, QStringLiteral("MODVAL"));
    fillGeneralCodes(Ed_Criterio_Valoriz, QStringLiteral("CRIVAL"));
    fillGeneralCodes(Ed_Cobertura, QStringLiteral("TIPOCOB"));
    fillGeneralCodes(Ed_Tipo_Amortizacion, QStringLiteral("TIPO-AMORT"));
    fillGeneralCodes(Ed_Efecto_Patrimonio, QStringLiteral("EFEPATRIMO"));
}

void TFrmIngFijaVariable_B5::lockIdentity() {
    for (QWidget* w : std::initializer_list<QWidget*>{Ed_Instrumento, Ed_Tipo_Instrumento, Ed_Emisor,
                                                      Ed_Nemotecnico, Ed_Tipo_Interes})
        w->setEnabled(false);
}

bool TFrmIngFijaVariable_B5::companyTakesTypedIsin() const {
    return DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("NOERR_ISIN"));
}

bool TFrmIngFijaVariable_B5::issuerCountry(const QString& emisor) {
    const QString title = windowTitle();
    fItem_Dir_Emisor = DM_Identidad_Direccion().default_direccion(emisor, fecha_);
    sCodigo_Geo_Emisor = DM_Identidad_Direccion().Codigo_Geo_IdDir(emisor, fItem_Dir_Emisor);
    sPais = DM_Paises().Pais_Para_CodGeo(sCodigo_Geo_Emisor).trimmed();
    if (sPais.isEmpty())
        return refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + emisor,
                      Ed_Emisor);
    // The file reports holdings abroad: a Chilean issuer belongs to the other files.
    if (sPais == QLatin1String("CL"))
        return refuse(title, QStringLiteral(" Error, Pais de Emisor  es :") + sPais, Ed_Emisor);
    const QString equiv = svsEquivalence(QStringLiteral("PAISES"), sPais, fecha_);
    if (equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :") + sPais,
                      Ed_Emisor);
    sPais_Equiv = equiv;
    return true;
}

void TFrmIngFijaVariable_B5::Ed_NemotecnicoCloseUp() {
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty())
        return;
    try {
        const QString emisor = firstOf(
            QStringLiteral("SELECT Codigo_Identidad FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :v"),
            nemotecnico);
        Ed_Emisor->setEditText(emisor);
        if (!issuerCountry(emisor)) {
            Ed_Emisor->setEditText(QString());
            Ed_Nemotecnico->setEditText(QString());
            return;
        }
        Ed_Nombre_Emisor->setText(identityName(emisor));
        Ed_Estado_Garante->setText(countryName(sPais));
        const QString isin = isinOrCusip(nemotecnico, fecha_);
        if (isin.isEmpty()) {
            refuse(windowTitle(),
                   QStringLiteral("No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:") + nemotecnico,
                   Ed_Nemotecnico);
            Ed_Nemotecnico->setEditText(QString());
            return;
        }
        Ed_Isin_Cusip->setText(isin);
        Ed_Pais->setText(sPais);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngFijaVariable_B5::Ed_EmisorCloseUp() {
    const QString emisor = code(Ed_Emisor);
    if (emisor.isEmpty())
        return;
    try {
        if (!issuerCountry(emisor)) {
            Ed_Emisor->setEditText(QString());
            bCerrar = false;
            return;
        }
        Ed_Estado_Garante->setText(countryName(sPais));
        Ed_Pais->setText(sPais);
        Ed_Nombre_Emisor->setText(identityName(emisor));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngFijaVariable_B5::Ed_InstrumentoCloseUp() {
    const QString instrumento = code(Ed_Instrumento);
    if (instrumento.isEmpty())
        return;
    try {
        QString tipo;
        // Under both rules the instrument is of type B.
        for (const auto& [rule, letter] : {std::pair{QStringLiteral("3A"), QStringLiteral("A")},
                                           std::pair{QStringLiteral("3B"), QStringLiteral("B")}}) {
            const QStringList found = session::reg::readCodes(
                QStringLiteral("SELECT Instrumento FROM YQ_SUP_251_RTPR_DET WHERE Codigo_RTPR = :rule AND "
                               "Instrumento = :code"),
                {{QStringLiteral(":rule"), rule}, {QStringLiteral(":code"), instrumento}});
            if (!found.isEmpty())
                tipo = letter;
        }
        if (tipo.isEmpty()) {
            bCerrar = false;
            refuse(windowTitle(),
                   QStringLiteral("Instrumento ") + instrumento + QStringLiteral(" No Definido en Ley 251"),
                   Ed_Instrumento);
            return;
        }
        Ed_Tipo_Instrumento->setText(tipo);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngFijaVariable_B5::Btn_ReguladorClick() {
    chooseLegalPerson(Ed_Regulador);
}

bool TFrmIngFijaVariable_B5::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    if (code(Ed_Instrumento).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Instrumento"), Ed_Instrumento);
    if (text(Ed_Tipo_Instrumento).isEmpty())
        return refuse(title, QStringLiteral(" Tipo Instrumento Incorrecto"));
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nemotécnico"), Ed_Nemotecnico);
    const QString tipoInteres = code(Ed_Tipo_Interes);
    if (tipoInteres.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tipo de Interés"), Ed_Tipo_Interes);
    const QString emisor = code(Ed_Emisor);
    if (emisor.isEmpty() || text(Ed_Nombre_Emisor).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Emisor"), Ed_Emisor);
    if (text(Ed_Pais).isEmpty())
        return refuse(title, QStringLiteral(" Pais de Emisor Incorrecto"), Ed_Emisor);
    const QString moneda = code(Ed_Moneda);
    if (moneda.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Moneda"), Ed_Moneda);
    const TDateTime emision = date(Ed_Fecha_Emision);
    const TDateTime compra = date(Ed_Fecha_Compra);
    const TDateTime vencimiento = date(Ed_Fecha_Vencimiento);
    if (emision == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Emisión"), Ed_Fecha_Emision);
    if (compra == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Compra"), Ed_Fecha_Compra);
    if (vencimiento == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Vencimiento"), Ed_Fecha_Vencimiento);
    // A purchase before the issue happens (a when-issued trade): the user is told, nothing more.
    if (compra < emision)
        refuse(title, QStringLiteral("Atención Fecha de compra es anterior a la emisión"), Ed_Fecha_Emision);
    if (vencimiento < compra)
        return refuse(title, QStringLiteral("Fecha de Vencimiento no puede menor que Compra "),
                      Ed_Fecha_Compra);
    if (vencimiento < emision)
        return refuse(title, QStringLiteral("Fecha de Vencimiento Incorrecta"), Ed_Fecha_Vencimiento);
    if (tipoInteres == QLatin1String("V")) {
        Ed_Tasa_Compra->setText(QStringLiteral("0"));
        Ed_Valor_Pte_UM_Cpa->setText(QStringLiteral("0"));
        if (text(Ed_Tasa_de_Interes).isEmpty())
            return refuse(title, QStringLiteral(" Debe Ingresar Tasa de Interés"), Ed_Tasa_de_Interes);
    } else {
        if (number(Ed_Tasa_Compra) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Tasa de Compra"), Ed_Tasa_Compra);
        if (number(Ed_Valor_Pte_UM_Cpa) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Valor Pte. UM Compra"), Ed_Valor_Pte_UM_Cpa);
    }
    if (code(Ed_Prohibicion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Prohibición"), Ed_Prohibicion);
    if (code(Ed_Clasif_Riesgo).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Clasificación de Riesgo"), Ed_Clasif_Riesgo);
    if (code(ed_TSA).isEmpty())
        return refuse(title, QStringLiteral(" TSA Incorrecto"), ed_TSA);

    sMoneda_Equiv = svsEquivalence(QStringLiteral("MONEDA"), moneda, fecha_);
    if (sMoneda_Equiv.isEmpty())
        return refuse(title,
                      QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Moneda :") + moneda,
                      Ed_Moneda);

    core::Query master = dmBaseDatos().Conexion_BaseDatos.query();
    master.prepare(
        QStringLiteral("SELECT Codigo_Identidad, Codigo_Instrumento, Serie FROM YQ_FIN_NEM_RFIJA"
                       " WHERE Codigo_Nemotecnico = :nemo"));
    master.bind(QStringLiteral(":nemo"), nemotecnico);
    master.exec();
    if (master.next()) {
        const QString emisorMaestro = master.asString(0).trimmed();
        if (emisorMaestro != emisor)
            return refuse(title,
                          QStringLiteral(" Emisor de Nemotécnico, ") + emisorMaestro +
                              QStringLiteral(" es diferente a Emisor Ingresado ") + emisor,
                          Ed_Emisor);
        sCodigo_Identidad = emisorMaestro;
        sInstrumento = master.asString(1).trimmed();
    }
    master.finish();

    if (!issuerCountry(emisor))
        return false;
    Ed_Pais->setText(sPais);

    sNemotecnico_ISIN_CUSIP.clear();
    if (companyTakesTypedIsin())
        return true;
    sNemotecnico_ISIN_CUSIP = isinOrCusip(nemotecnico, fecha_);
    if (sNemotecnico_ISIN_CUSIP.isEmpty())
        return refuse(title,
                      QStringLiteral("No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:") + nemotecnico,
                      Ed_Nemotecnico);
    return true;
}

}  // namespace circular1835::b5
