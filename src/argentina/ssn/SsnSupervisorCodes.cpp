#include "argentina/ssn/SsnSupervisorCodes.h"

#include "argentina/ssn/SsnRunKey.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/NumberText.h"

namespace argentina::ssn {

QString procesoText(const char* code) {
    return QStringLiteral(" Codigo Proceso: \"%1\"").arg(QLatin1String(code));
}

bool isNumericCode(const QString& text) {
    bool ok = false;
    core::ParseNumber(text.trimmed(), session::fields::numberLocale().decimalPoint().at(0), &ok);
    return ok;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

double convertToReport(const QString& from, const QString& to, TDateTime fecha, double amount,
                       generator::RunErrorList& errors, bool& ok) {
    ok = true;
    if (from == to)
        return amount;
    double result = 0;
    QString modulo, mensaje;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, QStringLiteral("BC"), fecha, amount, result,
                                                 modulo, mensaje, ok);
    if (ok)
        return result;
    errors.Inserta_Errores(QStringLiteral("Conversión Moneda"),
                           QStringLiteral("No existe valor de cambio para: ") + quoted(from) +
                               QStringLiteral(" a ") + quoted(to) + QStringLiteral(" Fecha: ") +
                               core::DateToStr(fecha));
    return 0;
}

QString speciesType(const QString& instrumento, TDateTime fecha, generator::RunErrorList& errors) {
    bool found = false;
    const QString tipo =
        ssnEquivalence(QStringLiteral("SSN_TIPESP"), QStringLiteral("INSTRUM"), instrumento, fecha, found);
    if (!found)
        errors.Inserta_Errores(QStringLiteral("Equivalencia INSTRUM Tipo Especie SSN"),
                               QStringLiteral("No existe equivalencia para instrumento: ") +
                                   quoted(instrumento) + procesoText("SSN_TIPESP"));
    return tipo;
}

QString checkedSpeciesType(const QString& tipo, const QString& instrumento, generator::RunErrorList& errors) {
    if (tipo.size() <= 2)
        return tipo;
    errors.Inserta_Errores(QStringLiteral("Equivalencia tipo especie "),
                           QStringLiteral("Tipo especie para instrumento: ") + quoted(instrumento) +
                               QStringLiteral(" = ") + quoted(tipo) + procesoText("SSN_TIPESP") +
                               QStringLiteral(" No puede tener mas de 3 digitos"));
    return {};
}

bool speciesOfOtherDataSet(const QString& tipo) {
    return tipo == u"PF" || tipo == u"PAG" || tipo == u"NO_SSN";
}

QString affectationCode(const QString& cartera, TDateTime fecha, generator::RunErrorList& errors) {
    bool found = false;
    QString code =
        ssnEquivalence(QStringLiteral("SSN_AFECTA"), QStringLiteral("CARTERA"), cartera, fecha, found);
    const QString modulo = QStringLiteral("Equivalencia código de afectación ");
    const QString paraCartera =
        QStringLiteral("Codigo de afectación para cartera: ") + quoted(cartera) + procesoText("SSN_AFECTA");
    if (!found) {
        errors.Inserta_Errores(QStringLiteral("Equivalencia CARTERA Codigo Afectación SSN"),
                               QStringLiteral("No existe equivalencia para cartera: ") + quoted(cartera) +
                                   procesoText("SSN_AFECTA"));
        return QStringLiteral("000");
    }
    if (!isNumericCode(code)) {
        errors.Inserta_Errores(modulo, paraCartera + QStringLiteral(" DEBE SER NUMERICO"));
        return {};
    }
    if (code.size() > 3) {
        errors.Inserta_Errores(modulo, paraCartera + QStringLiteral(" No puede tener mas de 3 digitos"));
        return QStringLiteral("000");
    }
    return code;
}

QString valuationType(const ValuedHolding& h, TDateTime equivalenceDate, QString& interno) {
    bool found = false;
    interno = QStringLiteral("NA");
    if (!h.fixedIncome) {
        const QString v = ssnEquivalence(QStringLiteral("SSNVALUAC"), QStringLiteral("INSTRUM"),
                                         h.instrumento, equivalenceDate, found);
        return found ? v : QStringLiteral("V");
    }
    TRegistro_Valoriza_In in;
    in.Proceso_Valuacion = h.procesoValuacion;
    in.Cartera = h.cartera;
    in.Pais_Titulo = DM_Variables_Menu().sPais_Usuario;
    in.sSerie = h.serie;
    in.sEmisor = h.emisor;
    in.sInstrumento = h.instrumento;
    in.Motivo_Operacion = h.motivo;
    in.dFechaCalculo = h.fecha;
    in.dFechaCalculoOriginal = h.fecha;
    QString formula, monInd, origen, tasaBase, codigoFormula;
    double basePrecio = 0;
    bool metodo = false;
    interno.clear();
    DM_FuncionesMemory().Busca_Valuacion_Mem(in, interno, formula, basePrecio, monInd, origen, tasaBase,
                                             codigoFormula, metodo);
    if (!metodo) {
        interno.clear();
        return QStringLiteral("T");
    }
    const QString v = ssnEquivalence(QStringLiteral("SSNVALUAC"), QStringLiteral("METVALUAC"), interno,
                                     equivalenceDate, found);
    return found ? v : QStringLiteral("T");
}

}  // namespace argentina::ssn
