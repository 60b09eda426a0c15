#include "circular1835/b5/TFrmIngValores_B5.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "circular1835/b2/registers/B2EntryLists.h"
#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "circular1835/b5/B5EntryFields.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Identidades.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b5 {

using session::reg::refuse;

TFrmIngValores_B5::TFrmIngValores_B5(TDateTime fechaCierre, const QStringList& taken, QWidget* parent)
    : B5EntryDialog("FrmIngValores_B5", QStringLiteral("Mantenedor Acciones Extranjeras Archivo B5"), parent),
      fecha_(fechaCierre),
      taken_(taken) {
    layOut({datosGenerales(), valores(), otrosDatos()});
    connect(Ed_Nemotecnico, &QComboBox::activated, this, &TFrmIngValores_B5::Ed_NemotecnicoCloseUp);
    connect(Btn_Regulador, &QPushButton::clicked, this, &TFrmIngValores_B5::Btn_ReguladorClick);
}

EntryGroup TFrmIngValores_B5::datosGenerales() {
    Ed_Tipo_Instrumento = checkedList(this, "Ed_Tipo_Instrumento", QStringLiteral("Instrumento"), true,
                                      QStringLiteral("Instrumentos"));
    Ed_Bolsa = checkedList(this, "Ed_Bolsa", QStringLiteral("Bolsa"), true, QStringLiteral("Bolsas"));
    Ed_Bolsa->lineEdit()->setMaxLength(20);
    Ed_Nemotecnico = checkedList(this, "Ed_Nemotecnico", QStringLiteral("Nemotecnico"));
    Ed_Nemotecnico->lineEdit()->setMaxLength(30);
    Ed_Isin_Cusip = textField(this, "Ed_Isin_Cusip", 40);
    Ed_Emisor = textField(this, "Ed_Emisor", 10, true);
    Ed_Nombre_Emisor = textField(this, "Ed_Nombre_Emisor", 60, true);
    Ed_Pais = textField(this, "Ed_Pais", 40);
    Ed_Moneda = checkedList(this, "Ed_Moneda", QStringLiteral("Moneda"), true, QStringLiteral("Monedas"));
    Ed_Moneda->lineEdit()->setMaxLength(15);
    Ed_Presencia = textField(this, "Ed_Presencia", 40);
    Ed_Prohibicion = checkedList(this, "Ed_Prohibicion", QStringLiteral("Prohibición"));
    Ed_Margen = checkedList(this, "Ed_Margen", QStringLiteral("Activo en Margen o Pacto"));
    Ed_Activo_Comprado = checkedList(this, "Ed_Activo_Comprado", QStringLiteral("Activo Comprado en CDV"));
    Ed_Rut = textField(this, "Ed_Rut", 9);
    Ed_Dv_Rut = textField(this, "Ed_Dv_Rut", 1);
    Ed_Run = textField(this, "Ed_Run", 9);
    Ed_Dv_Run = textField(this, "Ed_Dv_Run", 1);
    Ed_Serie = textField(this, "Ed_Serie", 40);
    return {QStringLiteral("Datos Generales"),
            {{"Tipo Instrumento", Ed_Tipo_Instrumento, "Tipo_Instrumento"},
             {"Bolsa", Ed_Bolsa, "Bolsa"},
             {"Nemotécnico", Ed_Nemotecnico, "Nemotecnico"},
             {"ISIN - CUSIP", Ed_Isin_Cusip, "Isin_Cusip"},
             {"Emisor", Ed_Emisor, "Emisor"},
             {"Nombre Emisor", Ed_Nombre_Emisor, "Nombre_Emisor"},
             {"Pais", Ed_Pais, "Pais"},
             {"Moneda", Ed_Moneda, "Moneda"},
             {"Presencia Bursátil", Ed_Presencia, "Presencia_Bursatil"},
             {"Prohibición", Ed_Prohibicion, "Prohibicion"},
             {"Activo en Margen o Pacto", Ed_Margen, "Activo_Margen"},
             {"Activo Comprado en CDV", Ed_Activo_Comprado, "Activo_Comprado"},
             {"RUT", Ed_Rut, "RUT_TXT", Ed_Dv_Rut, "DV_RUT_TXT"},
             {"RUN", Ed_Run, "RUN_TXT", Ed_Dv_Run, "DV_RUN_TXT"},
             {"Serie", Ed_Serie, "SERIE"}}};
}

EntryGroup TFrmIngValores_B5::valores() {
    // A number input labelled as its line of the form, bound to its column.
    const auto numero = [this](QLineEdit*& input, const char* name, const char* label,
                               const char* column) -> EntryLine {
        input = session::fields::numberField(this, QString::fromUtf8(name), QString::fromUtf8(label));
        return {label, input, column};
    };
    return {QStringLiteral("Valores"),
            {numero(Ed_Unidades, "Ed_Unidades", "Unidades", "Unidades"),
             numero(Ed_Unidades_Margen, "Ed_Unidades_Margen", "Unidades Margen", "UNIDADES_MARGEN"),
             numero(Ed_Valor_Bursatil_Uni, "Ed_Valor_Bursatil_Uni", "Valor Bursátil Unitario",
                    "Valor_Bursatil_Uni"),
             numero(Ed_Valor_Libro, "Ed_Valor_Libro", "Vaor Libro", "Valor_Libro"),
             numero(Ed_Valor_Bursatil, "Ed_Valor_Bursatil", "Valor Bursátil", "Valor_Bursatil"),
             numero(Ed_Costo_Historico, "Ed_Costo_Historico", "Costo Historico", "Costo_Historico"),
             numero(Ed_Valor_Cuota, "Ed_Valor_Cuota", "Valor Cuota", "Valor_Cuota"),
             numero(Ed_Valor_Mercado, "Ed_Valor_Mercado", "Valor Mercado", "Valor_Mercado"),
             numero(Ed_Valor_Final, "Ed_Valor_Final", "Valor Final en M$", "Valor_Final"),
             numero(Ed_Cuotas_Suscritas, "Ed_Cuotas_Suscritas", "Cuotas Suscritas", "CUOTAS_SUSCRITAS"),
             numero(Ed_Porcentaje, "Ed_Porcentaje", "Porcen. Participacion", "PORCENTAJE_PARTICIPACION")}};
}

EntryGroup TFrmIngValores_B5::otrosDatos() {
    const auto lista = [this](const char* name, const char* kind) {
        return checkedList(this, name, QString::fromUtf8(kind));
    };
    Ed_Clasif_Riesgo = lista("Ed_Clasif_Riesgo", "Clasificación de Riesgo");
    Ed_Clasificacion_Inversion =
        choice(this, "Ed_Clasificacion_Inversion", {QStringLiteral("M"), QStringLiteral("D")},
               QStringLiteral("Clasificacion Inversion debe ser M o D."));
    ed_TSA = lista("ed_TSA", "TSA ");
    Ed_Metodo_Valoriz = lista("Ed_Metodo_Valoriz", "Metodo Valorizacion");
    Ed_Modelo_Valoracion = lista("Ed_Modelo_Valoracion", "Modelo Valoracion");
    Ed_Modelo_Propio = lista("Ed_Modelo_Propio", "Modelo Propio Deterioro");
    Ed_Filial_Coligada = lista("Ed_Filial_Coligada", "Filial / Coligada");
    Ed_Criterio_Valoriz = lista("Ed_Criterio_Valoriz", "Criterio Valorización");
    Ed_Cobertura = lista("Ed_Cobertura", "Cobertura");
    Ed_Custodiado = lista("Ed_Custodiado", "Custodiado");
    Ed_Nombre_Custodio = textField(this, "Ed_Nombre_Custodio", 20);
    Ed_Clasif_Riesgo_Pais = lista("Ed_Clasif_Riesgo_Pais", "Clasif.Riesgo País");
    Ed_Regulador = textField(this, "Ed_Regulador", 40);
    session::reg::keepUpperCase(Ed_Regulador);
    Btn_Regulador = reguladorButton(this);
    // The fund's backing asset is the node's description itself, as the classification writes it.
    Ed_Activo_Respalda =
        checkedList(this, "Ed_Activo_Respalda", QStringLiteral("Activo Respalda fondo"), false);
    Ed_Activo_Respalda->lineEdit()->setMaxLength(60);
    Ed_Tipo_Fondo = lista("Ed_Tipo_Fondo", "Tipo Fondo");
    Ed_Pais_Matriz = textField(this, "Ed_Pais_Matriz", 0);
    Ed_Rut_Fondo_P =
        session::fields::numberField(this, QStringLiteral("Ed_Rut_Fondo_P"), QStringLiteral("Rut Fondo P"));
    Ed_Dv_Rut_Fondo_P = textField(this, "Ed_Dv_Rut_Fondo_P", 0);
    Ed_Nombre_Fondo_P = textField(this, "Ed_Nombre_Fondo_P", 0);
    for (auto [input, name] : {std::pair{&Ed_Segmento_Fondo, "Ed_Segmento_Fondo"},
                               {&Ed_Tipo_Inmobiliario, "Ed_Tipo_Inmobiliario"},
                               {&Ed_Subyacente, "Ed_Subyacente"},
                               {&Ed_Efecto_Patrimonio, "Ed_Efecto_Patrimonio"},
                               {&Ed_Simultanea, "Ed_Simultanea"}})
        *input = plainList(this, name);
    return {QStringLiteral("Otros Datos"),
            {{"Clasificación de Riesgo", Ed_Clasif_Riesgo, "CLASIFICACION_RIESGO"},
             {"Clasificacion Inversion", Ed_Clasificacion_Inversion, "CLASIFICACION_INVERSION"},
             {"TSA ", ed_TSA, "TSA"},
             {"Metodo Valorizacion", Ed_Metodo_Valoriz, "METOD_CLASIF_VALORIZ_EEFF"},
             {"Modelo Valoracion", Ed_Modelo_Valoracion, "MODELO_VALORACION"},
             {"Modelo Propio Deterioro", Ed_Modelo_Propio, "MODELO_PROPIO_DETERIORO"},
             {"Filial / Coligada", Ed_Filial_Coligada, "FILIAL_COLIGADA"},
             {"Criterio Valorización", Ed_Criterio_Valoriz, "CRITERIO_VALORIZACION"},
             {"Cobertura", Ed_Cobertura, "COBERTURA"},
             {"Custodiado", Ed_Custodiado, "CUSTODIADO"},
             {"Nombre Custodio", Ed_Nombre_Custodio, "NOMBRE_CUSTODIO"},
             {"Clasif.Riesgo País", Ed_Clasif_Riesgo_Pais, "CLASIF_RIESGO_PAIS"},
             {"Regulador", Ed_Regulador, "REGULADOR", Btn_Regulador},
             {"Activo Respalda fondo", Ed_Activo_Respalda, "ACTIVO_RESPALDA_FONDO"},
             {"Tipo Fondo", Ed_Tipo_Fondo, "Tipo_Fondo"},
             {"Pais Matriz", Ed_Pais_Matriz, "PAIS_MATRIZ"},
             {"Rut Fondo P", Ed_Rut_Fondo_P, "RUT_FONDO_P", Ed_Dv_Rut_Fondo_P, "DV_RUT_FONDO_P"},
             {"Nombre Fondo P", Ed_Nombre_Fondo_P, "NOMBRE_FONDO_P"},
             {"Segmento Fondo", Ed_Segmento_Fondo, "SEGMENTO_FONDO"},
             {"Tipo Inmobiliario", Ed_Tipo_Inmobiliario, "TIPO_INMOBILIARIO"},
             {"Subyacente", Ed_Subyacente, "SUBYACENTE"},
             {"Efecto Patrimonio", Ed_Efecto_Patrimonio, "EFECTO_PATRIMONIO"},
             {"Simultanea", Ed_Simultanea, "SIMULTANEA"}}};
}

void TFrmIngValores_B5::openLists() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    fillLookup(Ed_Tipo_Instrumento,
               QStringLiteral("SELECT DISTINCT e.Codigo_Equiv FROM YQ_SYS_EQUIVALEN e, YQ_FIN_INSTRUM i"
                              " WHERE e.Codigo_Proceso = 'SVS-1835' AND e.Codigo_Objeto = 'B5'"
                              " AND e.Codigo_Sistema = i.Cod_Instrumento ORDER BY 1"));
    fillLookup(Ed_Bolsa,
               QStringLiteral("SELECT DISTINCT a.CODIGO_IDENTIDAD FROM YQ_SYS_IDENTIDAD a, YQ_SYS_ID_TIPO b"
                              " WHERE a.CODIGO_IDENTIDAD = b.CODIGO_IDENTIDAD AND b.TIPO_EMPRESA = 'BOLSA'"
                              " ORDER BY 1"));
    fillLookup(Ed_Nemotecnico,
               QStringLiteral("SELECT DISTINCT Codigo_Nemotecnico FROM YQ_FIN_NEM_RVARI ORDER BY 1"));
    fillLookup(Ed_Moneda, QStringLiteral("SELECT COD_MONEDA FROM YQ_SYS_MONEDAS ORDER BY COD_MONEDA"));
    for (QComboBox* box : {Ed_Prohibicion, ed_TSA, Ed_Modelo_Propio, Ed_Cobertura, Ed_Custodiado})
        fillGeneralCodes(box, QStringLiteral("SIONO"));
    fillGeneralCodes(Ed_Margen, QStringLiteral("ACTMARPACT"));
    fillGeneralCodes(Ed_Activo_Comprado, QStringLiteral("TIPCPAB5"));
    fillGeneralCodes(Ed_Clasif_Riesgo, QStringLiteral("SERIES"));
    fillGeneralCodes(Ed_Clasif_Riesgo_Pais, QStringLiteral("SERIES"));
    fillGeneralCodes(Ed_Metodo_Valoriz, QStringLiteral("METVAL"));
    fillGeneralCodes(Ed_Modelo_Valoracion, QStringLiteral("MODVAL"));
    fillGeneralCodes(Ed_Filial_Coligada, QStringLiteral("FILIALCO"));
    fillGeneralCodes(Ed_Criterio_Valoriz, QStringLiteral("CRIVAL"));
    fillLookup(Ed_Activo_Respalda, classificationNodes(QStringLiteral("CLAFON-132")));
    fillLookup(Ed_Tipo_Fondo, fundTypes());
    fillGeneralCodes(Ed_Segmento_Fondo, QStringLiteral("SEGFONDO"));
    fillGeneralCodes(Ed_Tipo_Inmobiliario, QStringLiteral("TIPO-INMOB"));
    fillGeneralCodes(Ed_Subyacente, QStringLiteral("SUBYACENTE"));
    fillGeneralCodes(Ed_Efecto_Patrimonio, QStringLiteral("EFEPATRIMO"));
    fillGeneralCodes(Ed_Simultanea, QStringLiteral("SIMULTANEA"));
}

void TFrmIngValores_B5::lockIdentity() {
    Ed_Tipo_Instrumento->setEnabled(false);
    Ed_Nemotecnico->setEnabled(false);
}

bool TFrmIngValores_B5::tickerTaken(const QString& nemotecnico) const {
    return taken_.contains(nemotecnico);
}

bool TFrmIngValores_B5::heldAbroad(const QString& nemotecnico) const {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT Nemotecnico FROM YQ_FIN_PRECIOS WHERE Nemotecnico = :nemo"
                       " AND Tipo_Precio = 'PART-EXT' AND Precio > 60 AND Fecha_Precio <= :fecha"));
    q.bind(QStringLiteral(":nemo"), nemotecnico);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha_));
    q.exec();
    return q.next();
}

void TFrmIngValores_B5::dropTicker() {
    bCerrar = false;
    Ed_Emisor->clear();
    Ed_Nemotecnico->setEditText(QString());
}

void TFrmIngValores_B5::Ed_NemotecnicoCloseUp() {
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty())
        return;
    const QString title = windowTitle();
    try {
        if (tickerTaken(nemotecnico)) {
            refuse(title,
                   QStringLiteral(" Error Nemotécnico ") + nemotecnico + QStringLiteral(" Ya Ingresado"),
                   Ed_Nemotecnico);
            return;
        }
        const QString emisor = firstOf(
            QStringLiteral("SELECT Codigo_Identidad FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :v"),
            nemotecnico);
        if (emisor.isEmpty()) {
            refuse(title,
                   QStringLiteral(" Error Nemotécnico ") + nemotecnico + QStringLiteral(" No DEFINIDO"),
                   Ed_Nemotecnico);
            return;
        }
        Ed_Emisor->setText(emisor);
        const QString nombre = identityName(emisor);
        if (nombre.isEmpty()) {
            refuse(title,
                   QStringLiteral(" Error Codigo de Identidad ") + emisor + QStringLiteral(" No DEFINIDO"),
                   Ed_Nemotecnico);
            return;
        }
        Ed_Nombre_Emisor->setText(nombre);
        sNemotecnico_ISIN_CUSIP = isinOrCusip(nemotecnico, fecha_);
        if (sNemotecnico_ISIN_CUSIP.isEmpty()) {
            refuse(title,
                   QStringLiteral("No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:") + nemotecnico);
            sNemotecnico_ISIN_CUSIP = nemotecnico;
        }
        Ed_Isin_Cusip->setText(sNemotecnico_ISIN_CUSIP);
        const QString pais = identityCountry(emisor, fecha_);
        if (pais.isEmpty()) {
            refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + emisor);
            dropTicker();
            return;
        }
        // A Chilean issuer belongs here only when its shares are mostly held abroad.
        if (pais == QLatin1String("CL") && !heldAbroad(nemotecnico)) {
            refuse(title, QStringLiteral(" Error, Pais de Emisor  es :") + pais);
            dropTicker();
            return;
        }
        sPais_Equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
        if (sPais_Equiv.isEmpty()) {
            refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :") + pais,
                   Ed_Pais);
            dropTicker();
            return;
        }
        Ed_Pais->setText(pais);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrmIngValores_B5::Btn_ReguladorClick() {
    chooseLegalPerson(Ed_Regulador);
}

bool TFrmIngValores_B5::checks() {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    const QString tipo = code(Ed_Tipo_Instrumento);
    if (tipo.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tipo Instrumento"), Ed_Tipo_Instrumento);
    const QString nemotecnico = code(Ed_Nemotecnico);
    if (nemotecnico.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nemotécnico"), Ed_Nemotecnico);
    if (Ed_Nemotecnico->isEnabled() && tickerTaken(nemotecnico))
        return refuse(title,
                      QStringLiteral(" Error Nemotécnico ") + nemotecnico + QStringLiteral(" Ya Ingresado"),
                      Ed_Nemotecnico);
    if (text(Ed_Nombre_Emisor).isEmpty() || text(Ed_Emisor).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Nombre del Emisor"), Ed_Nemotecnico);
    const QString moneda = code(Ed_Moneda);
    if (moneda.isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Moneda"), Ed_Moneda);
    if (number(Ed_Unidades) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Unidades"), Ed_Unidades);
    // Shares carry their market data and cost; fund units their unit value.
    if (tipo == QLatin1String("C")) {
        if (code(Ed_Bolsa).isEmpty())
            return refuse(title, QStringLiteral(" Debe Ingresar Bolsa"), Ed_Bolsa);
        if (number(Ed_Valor_Bursatil_Uni) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Valor Bursátil Unitario"),
                          Ed_Valor_Bursatil_Uni);
        if (number(Ed_Valor_Bursatil) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Valor Bursátil"), Ed_Valor_Bursatil);
        if (number(Ed_Costo_Historico) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Costo Histórico"), Ed_Costo_Historico);
        Ed_Valor_Cuota->setText(QStringLiteral("0"));
    } else {
        if (number(Ed_Valor_Cuota) == 0)
            return refuse(title, QStringLiteral(" Debe Ingresar Valor Cuota"), Ed_Valor_Cuota);
        Ed_Costo_Historico->setText(QStringLiteral("0"));
    }
    if (number(Ed_Valor_Final) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Valor Final"), Ed_Valor_Final);
    if (number(Ed_Valor_Mercado) == 0)
        return refuse(title, QStringLiteral(" Debe Ingresar Valor Mercado"), Ed_Valor_Mercado);
    if (code(Ed_Prohibicion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Prohibición"), Ed_Prohibicion);

    // A type "D" holding may be of a ticker the master lacks: its issuer and country are as typed.
    const bool typed = tipo == QLatin1String("D");
    core::Query master = dmBaseDatos().Conexion_BaseDatos.query();
    master.prepare(
        QStringLiteral("SELECT Codigo_Identidad FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :nemo"));
    master.bind(QStringLiteral(":nemo"), nemotecnico);
    master.exec();
    const bool found = master.next();
    const QString maestro = found ? master.asString(0).trimmed() : QString();
    master.finish();
    if (!found && !typed)
        return refuse(title,
                      QStringLiteral("ERROR, Nemotécnico :") + nemotecnico + QStringLiteral(" no Definido "),
                      Ed_Nemotecnico);
    sCodigo_Identidad = typed ? text(Ed_Emisor) : maestro;
    const QString pais = typed ? text(Ed_Pais) : identityCountry(sCodigo_Identidad, fecha_);
    if (pais.isEmpty() && !typed)
        return refuse(
            title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + sCodigo_Identidad,
            Ed_Nemotecnico);
    sPais_Equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
    if (sPais_Equiv.isEmpty())
        return refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :") + pais,
                      Ed_Pais);
    if (sPais_Equiv == QLatin1String("CL") && !heldAbroad(nemotecnico))
        return refuse(title, QStringLiteral(" Error En Pais de Emisor :") + sPais_Equiv, Ed_Nemotecnico);
    sMoneda_Equiv = svsEquivalence(QStringLiteral("MONEDA"), moneda, fecha_);
    if (sMoneda_Equiv.isEmpty())
        return refuse(title,
                      QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Moneda :") + moneda,
                      Ed_Moneda);
    if (DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("NOERR_ISIN")))
        return true;
    sNemotecnico_ISIN_CUSIP = isinOrCusip(nemotecnico, fecha_);
    if (sNemotecnico_ISIN_CUSIP.isEmpty()) {
        // Told, not refused: the ticker stands for the missing code.
        refuse(title, QStringLiteral("No existe Equivalencia(ISIN - CUSIP) Para Nemotecnico:") + nemotecnico);
        sNemotecnico_ISIN_CUSIP = nemotecnico;
    }
    return true;
}

}  // namespace circular1835::b5
