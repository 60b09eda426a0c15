#include "reports/script/TFunctions.h"

#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "caches/DM_FuncionesMemory.h"
#include "reports/script/DM_Funciones_Report.h"
#include "session/DM_Comun.h"
#include "session/lookups/DMAce.h"
#include "session/lookups/DM_Ayuda_Custodios.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace reports {

namespace {

struct Registration {
    const char* declaration;
    const char* category;
    const char* description;
};

const Registration kFunctions[] = {
    {"function MyFunc(s: String; i: Integer): Boolean", "My functions", " MyFunc function always returns True"},
    {"procedure MyProc(s: String)", "My functions", " MyProc procedure does not do anything"},
    {"procedure Leer_Identidad_Direccion(sCodigo_Identidad : String; fItem_Dir         : Double; var sRazon_Social : String; var sDireccion    : String; var sUbicacion    : String; var Result        : Boolean)",
     "My Functions", "Obtiene Datos de la Empresa"},
    {"procedure Leer_Contacto(sCODIGO_IDENTIDAD : String; fITEM_DIR         : Double; dFecha            : TDatetime; sTipo_Contacto    : String; fItem             : Double; var sContacto     : String; var fItem_Contacto: Double; var sCargo        : String) ",
     "My Functions", "Obtiene Contacto de la Empresa"},
    {"procedure Leer_Cartera(sEmpresa               : String;  sCartera               : String;  var sDescripcion       : String;  var sIdentidadCli      : String;  var sMoneda_Cartera    : String;  var sProrrateo_Valores : String;  var Result             : Boolean) ",
     "My Functions", "Obtiene Nombre de Cartera"},
    {"Function Determina_Cartera_Pid(sEmpresa_Usuario : String; fPid : Double) : String ", "My Functions",
     "Obtiene Cartera"},
    {"procedure Leer_Identidad(sCodigo_Identidad : String; sJuridico_Natural : String; var sRazon_Social_Pat : String; var sNombre_Fanta_Mat : String;var sNombres          : String; var sCredencial       : String; var Result            : Boolean)",
     "My Functions", "Obtiene Datos de la Empresa o persona juridica"},
    {"Function transaccion_implica_Mem(stransaccion      : String; simplicancia      : String )", "My Functions",
     "Obtiene implicancia para tipo de transaccion"},
    {"procedure Leer_Codigo_General(sCodigo_General  : String;sCodigo_Detalle  : String;Var sDescripcion : String;Var Result       : Boolean);",
     "My Functions", "Obtiene Descripcion del codigo detalle de codigos generales"},
    {"Function Nom_Instrumento(sCod_Instrumento : String) : String ", "My Functions", "Obtiene Nombre del Instrumento"},
    {"procedure aperturaComparativoXJV_TQW(fecha_inicio :   TDateTime; fecha_Analisis : TDateTime; var valor_xjv  : Double; var valor_tqw  : Double);",
     "My Functions", "Apertura por fechas en comparativo XJV contra TQW (Menu tesoreria opcion TQW"},
    {"procedure cierreComparativoXJV_TQW(fecha_Analisis : TDateTime; var valor_xjv  : Double; var valor_tqw  : Double);",
     "My Functions", "total por fechas en comparativo XJV contra TQW (Menu tesoreria opcion TQW"},
    {"Function Determina_Descripcion_nodo( sObjeto,  sElemento, sCodigo_Clasif : String; var sDescripcion_Nodo  : String ) : Boolean;",
     "My Functions", "Obtiene del Nodo"},
    {"procedure Leer_Descripcion_Geo(sCodigo_Geo      : String;  var sDescripcion : String;  var Result       : Boolean);",
     "My Functions", "Obtiene descripcion geografica ( ciudad o comuna"},
    {"procedure Division_Geografica_Padre(var sCodigo_Division : String; var Result           : Boolean);",
     "My Functions", "Obtiene descripcion geografica (pais"},
    {"procedure Total_viviendas_cartera(fecha_proceso     : TDateTime; cartera           : String; var iTot_Cartera  :  Double);",
     "My Functions", "Obtiene total viviendas en listad MH"},
    {"Function valor_pte_grafico(scartera        : string; dfecha          : TDateTime; fnodo_instrum   : Double; rg_tipotasa     : Double; chk_cartera     : Boolean; chk_instrumento : Boolean: Double; fAplicacion     : Integer) : Double ",
     "My Functions", "Obtiene var fTotal_valor_pte del programa ReporteGraphPorClasif"},
    {"Function valor_pte_grafico_emisor(scartera        : string; dfecha          : TDateTime; fnodo_instrum   : Double; rg_tipotasa     : Double; chk_cartera     : Boolean; chk_instrumento : Boolean: Double; fAplicacion     : Integer) : Double ",
     "My Functions", "Obtiene var fTotal_valor_pte del programa ReporteGraphPorClasifEmisor"},
    {"procedure conversion_unidad_mon(sUniMon_origen : String; sUniMon_Resultado : String; sTipo_Cambio  : String; dfecha_cambio : TDateTime;  dValor_origen : double; var dValor_Resultado : double; var Modulo_Err : String; var String_Err : String; var Result     : boolean);",
     "My Functions", "Obtiene Valor Cambio para la paridad de moneda"},
    {"Procedure Busca_Descripcion_Clasificacion( sCodigo_Objeto   : String;   fNodo            : Double;   var sDescripcion : String);",
     "My Functions", "Obtiene Descripcion de Clasificacion de un Nodo Especifico"},
    {"procedure com_imp_boleta_venta_rv(smoneda_Instrum             :string;     sMoneda_Operacion           :string;     dFecha_Operacion            :TDateTime;     fValor_Pactado_MC           :Double;     fComision_MC                :Double;     fImpuesto_MC                :Double;     fTasa_Estimada              :Double;     var fTotal_Valor_Pactado_MC :Double;     var fTotal_Valor_Pactado    :Double;     var fTotal_Comisiones       :Double;     var fTotal_Impuestos        :Double;     var sMask_Moneda_Instrum    :String); ",
     "My Functions", "Obtiene Comision, Impuesto y valor pactado para detalle boleta venta rv"},
    {"function StrFormatoMin(sString : String;  sTipo   : String): string; ", "My Functions",
     "Transforma texto en mayusculas a minusculas con la opcion de la primera letra de cada palabra en mayuscula "},
    {"function decimales_moneda(sCod_Moneda :String;  dFecha      :TDateTime): Integer; ", "My Functions",
     "Obtiene la cantidad de decimales definido de una moneda "},
    {"procedure Busca_Equivalencia_Mem(const sCodigo_Proceso : String;  const sCodigo_Objeto  : String;  const sCodigo_Sistema : String;  const dFecha_Calculo  : TDateTime;    var sCodigo_Equiv   : String;    var Result          : Boolean); ",
     "My Functions", "Busca equivalencia en memoria "},
    {"function moneda_nacional : String; ", "My Functions", "Busca moneda nacional "},
    {"function Obtiene_Nro_Cuenta(sEmpresa       : String;  sTipo_Cuenta   : string;  sIdentidad_cta : String;  sMoneda        : String;  dFecha         : TdateTime): String; ",
     "My Functions", "Busca cuenta corriente de un banco"},
    {"procedure Leer_Codigo_General_Tmp(sCodigo_General  : String;  sCodigo_Detalle  : String;  Var sDescripcion : String;  Var Result       : Boolean); ",
     "My Functions", "Busca descripcion codigo genereal TMP"},
    {"procedure Datos_Nemotecnico(sNemotecnico : String;     dFecha       : TDateTime;  var sEmisor      : String;   var sInstrumento : String;  var sSerie       : String; var sSector      : String; var sPais        : String; var sRun         : String; var sMoneda      : String; var bResultado   : Boolean );   ",
     "My Functions", "Busca descripcion Nemotecnico"},
};

// Reads the parameter list in declared order, as the routine's types.
class Inputs {
  public:
    explicit Inputs(QVariantList& params) : p_(params) {}
    QString s(int i) const { return p_.value(i).toString(); }
    double d(int i) const { return p_.value(i).toDouble(); }
    TDateTime dt(int i) const { return p_.value(i).toDouble(); }
    int n(int i) const { return p_.value(i).toInt(); }
    bool b(int i) const { return p_.value(i).toBool(); }
    // Writes var parameters back from position 'from' on.
    template <class... T>
    void put(int from, const T&... values) {
        ((p_[from++] = QVariant::fromValue(values)), ...);
    }

  private:
    QVariantList& p_;
};

// One handler per function: reads its inputs, calls the program's routine and writes back what
// the routine gives.
using Handler = QVariant (*)(Inputs&);

QVariant myFunc(Inputs& in) {
    return frm_funciones_report().MyFunc(in.s(0), in.n(1));
}

QVariant myProc(Inputs& in) {
    frm_funciones_report().MyProc(in.s(0));
    return {};
}

QVariant leerIdentidadDireccion(Inputs& in) {
    QString name, address, place;
    bool ok = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(in.s(0), in.d(1), name, address, place, ok);
    if (ok) {
        in.put(2, name, address, place, true);
    }
    return {};
}

QVariant leerContacto(Inputs& in) {
    QString contact, position = in.s(7);
    double item = in.d(6);
    DM_ComunInversiones().Leer_Contacto(in.s(0), in.d(1), in.dt(2), in.s(3), in.d(4), contact, item,
                                        position);
    if (!contact.isEmpty()) {
        in.put(5, contact, item, position);
    }
    return {};
}

QVariant leerCartera(Inputs& in) {
    QString description, client = in.s(3), currency = in.s(4), proration = in.s(5);
    bool ok = false;
    DM_Carteras().Leer_Cartera(in.s(0), in.s(1), description, client, currency, proration, ok);
    if (ok) {
        in.put(2, description, client, currency, proration, true);
    }
    return {};
}

QVariant determinaCarteraPid(Inputs& in) {
    return DM_ComunInversiones().Determina_Cartera_Pid(in.s(0), in.d(1));
}

QVariant leerIdentidad(Inputs& in) {
    QString surname, secondName, names, credential;
    bool ok = false;
    DM_Identidad_Direccion().Leer_Identidad(in.s(0), in.s(1), surname, secondName, names, credential, ok);
    if (ok) {
        in.put(2, surname, secondName, names, credential, true);
    }
    return {};
}

QVariant transaccionImplicaMem(Inputs& in) {
    return DM_FuncionesMemory().transaccion_implica_Mem(in.s(0), in.s(1));
}

QVariant leerCodigoGeneral(Inputs& in) {
    QString description;
    bool ok = false;
    DM_Codigos_generales().Leer_Codigo_General(in.s(0), in.s(1), description, ok);
    if (ok) {
        in.put(2, description, true);
    }
    return {};
}

QVariant nomInstrumento(Inputs& in) {
    return DMAce().Nom_Instrumento(in.s(0));
}

QVariant aperturaComparativo(Inputs& in) {
    double xjv = 0, tqw = 0;
    frm_funciones_report().aperturaComparativoXJV_TQW(in.dt(0), in.dt(1), xjv, tqw);
    in.put(2, xjv, tqw);
    return {};
}

QVariant cierreComparativo(Inputs& in) {
    double xjv = 0, tqw = 0;
    frm_funciones_report().cierreComparativoXJV_TQW(in.dt(0), xjv, tqw);
    in.put(1, xjv, tqw);
    return {};
}

QVariant determinaDescripcionNodo(Inputs& in) {
    QString description;
    const bool found =
        DM_ComunInversiones().Determina_Descripcion_nodo(in.s(0), in.s(1), in.s(2), description);
    if (found) {
        in.put(3, description);
    }
    return found;
}

QVariant leerDescripcionGeo(Inputs& in) {
    QString description;
    bool ok = false;
    DM_Paises().Leer_Descripcion_Geo(in.s(0), description, ok);
    if (ok) {
        in.put(1, description, true);
    }
    return {};
}

QVariant divisionGeograficaPadre(Inputs& in) {
    QString division = in.s(0);
    bool ok = false;
    DM_Paises().Division_Geografica_Padre(division, ok);
    if (ok) {
        in.put(0, division, true);
    }
    return {};
}

QVariant totalViviendasCartera(Inputs& in) {
    double count = 0;
    frm_funciones_report().Total_viviendas_cartera(in.dt(0), in.s(1), count);
    in.put(2, count);
    return {};
}

QVariant valorPteGrafico(Inputs& in) {
    return frm_funciones_report().valor_pte_grafico(in.s(0), in.dt(1), in.d(2), in.d(3), in.b(4), in.b(5),
                                                    in.n(6));
}

QVariant valorPteGraficoEmisor(Inputs& in) {
    return frm_funciones_report().valor_pte_grafico_emisor(in.s(0), in.dt(1), in.d(2), in.d(3), in.b(4),
                                                           in.b(5), in.n(6));
}

QVariant conversionUnidadMon(Inputs& in) {
    double converted = in.d(5);
    QString title = in.s(6), message = in.s(7);
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(in.s(0), in.s(1), in.s(2), in.dt(3), in.d(4), converted,
                                                 title, message, ok);
    if (ok) {
        in.put(5, converted, title, message, true);
    }
    return {};
}

QVariant buscaDescripcionClasificacion(Inputs& in) {
    QString description;
    DM_ComunInversiones().Busca_Descripcion_Clasificacion(in.s(0), in.d(1), description);
    in.put(2, description);
    return {};
}

QVariant comImpBoletaVentaRv(Inputs& in) {
    double agreedMc = 0, agreed = 0, fees = 0, taxes = 0;
    QString mask;
    frm_funciones_report().com_imp_boleta_venta_rv(in.s(0), in.s(1), in.dt(2), in.d(3), in.d(4), in.d(5),
                                                   in.d(6), agreedMc, agreed, fees, taxes, mask);
    in.put(7, agreedMc, agreed, fees, taxes, mask);
    return {};
}

QVariant strFormatoMin(Inputs& in) {
    return DM_Comun().StrFormatoMin(in.s(0), in.s(1));
}

QVariant decimalesMoneda(Inputs& in) {
    return DM_Comun().decimales_moneda(in.s(0), in.dt(1));
}

QVariant buscaEquivalenciaMem(Inputs& in) {
    QString equivalent = in.s(4);
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(in.s(0), in.s(1), in.s(2), in.dt(3), equivalent, found);
    in.put(4, equivalent, found);
    return {};
}

QVariant monedaNacional(Inputs&) {
    return DM_Comun().moneda_nacional();
}

QVariant obtieneNroCuenta(Inputs& in) {
    // The script names the account holder; the account is looked up for no particular portfolio.
    return DM_Ayuda_Custodios().Obtiene_Nro_Cuenta(in.s(0), in.s(1), QString(), in.s(2), in.s(3), in.dt(4));
}

QVariant leerCodigoGeneralTmp(Inputs& in) {
    QString description;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General_Tmp(in.s(0), in.s(1), description, found);
    in.put(2, description, found);
    return {};
}

QVariant datosNemotecnico(Inputs& in) {
    QString issuer, instrument, series, sector, country, run, currency;
    bool found = false;
    DM_Comun_Gestion().Datos_Nemotecnico(in.s(0), in.dt(1), issuer, instrument, series, sector, country, run,
                                         currency, found);
    in.put(2, issuer, instrument, series, sector, country, run, currency, found);
    return {};
}

struct Dispatch {
    const char* name;  // as the script hands it over: upper case
    Handler call;
};

const Dispatch kHandlers[] = {
    {"MYFUNC", myFunc},
    {"MYPROC", myProc},
    {"LEER_IDENTIDAD_DIRECCION", leerIdentidadDireccion},
    {"LEER_CONTACTO", leerContacto},
    {"LEER_CARTERA", leerCartera},
    {"DETERMINA_CARTERA_PID", determinaCarteraPid},
    {"LEER_IDENTIDAD", leerIdentidad},
    {"TRANSACCION_IMPLICA_MEM", transaccionImplicaMem},
    {"LEER_CODIGO_GENERAL", leerCodigoGeneral},
    {"NOM_INSTRUMENTO", nomInstrumento},
    {"APERTURACOMPARATIVOXJV_TQW", aperturaComparativo},
    {"CIERRECOMPARATIVOXJV_TQW", cierreComparativo},
    {"DETERMINA_DESCRIPCION_NODO", determinaDescripcionNodo},
    {"LEER_DESCRIPCION_GEO", leerDescripcionGeo},
    {"DIVISION_GEOGRAFICA_PADRE", divisionGeograficaPadre},
    {"TOTAL_VIVIENDAS_CARTERA", totalViviendasCartera},
    {"VALOR_PTE_GRAFICO", valorPteGrafico},
    {"VALOR_PTE_GRAFICO_EMISOR", valorPteGraficoEmisor},
    {"CONVERSION_UNIDAD_MON", conversionUnidadMon},
    {"BUSCA_DESCRIPCION_CLASIFICACION", buscaDescripcionClasificacion},
    {"COM_IMP_BOLETA_VENTA_RV", comImpBoletaVentaRv},
    {"STRFORMATOMIN", strFormatoMin},
    {"DECIMALES_MONEDA", decimalesMoneda},
    {"BUSCA_EQUIVALENCIA_MEM", buscaEquivalenciaMem},
    {"MONEDA_NACIONAL", monedaNacional},
    {"OBTIENE_NRO_CUENTA", obtieneNroCuenta},
    {"LEER_CODIGO_GENERAL_TMP", leerCodigoGeneralTmp},
    {"DATOS_NEMOTECNICO", datosNemotecnico},
};

}  // namespace

TFunctions::TFunctions(ReportScript& script) {
    const ScriptCallback callback = [this](QObject* instance, const QString& className,
                                           const QString& methodName, QVariantList& params) {
        return CallMethod(instance, className, methodName, params);
    };
    for (const Registration& f : kFunctions) {
        script.AddMethod(QString::fromLatin1(f.declaration), callback, QString::fromLatin1(f.category),
                         QString::fromLatin1(f.description));
    }
}

QVariant TFunctions::CallMethod(QObject*, const QString&, const QString& MethodName, QVariantList& Params) {
    for (const Dispatch& d : kHandlers) {
        if (MethodName == QLatin1String(d.name)) {
            Inputs in(Params);
            return d.call(in);
        }
    }
    return {};
}

}  // namespace reports
