// The derivation of a position's missing quantities: the first of nine cases by what the caller
// gave, each a short sequence of nested valuations through the entry, then the prices.

#include "valuation/entry/Derivation.h"

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "valuation/entry/EntrySteps.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

const QString kSI = QStringLiteral("SI");
const QString kTitle = QStringLiteral("Módulo de Valorización :");
const QString kRateProcess = QStringLiteral("OMD_TASA");
const QString kBancoCentral = QStringLiteral("BC");

// The value, par and percentage a nested valuation overwrites and a case puts back.
struct Kept {
    double VMC = 0;
    double VUM = 0;
    double VPUM = 0;
    double VPMC = 0;
    double PorcentajePar = 0;
};

class Derivation {
  public:
    Derivation(TRegistro_Valoriza_In& in, TRegistro_Valoriza_Out& out, QString& title, QString& message,
               bool& result)
        : in_(in), out_(out), Modulo_Err(title), String_Err(message), Result(result) {}

    void run() {
        QString sTipo_Moneda;
        QString sDescripcion_Moneda;
        QString sUnidad_Conversion;
        DM_FuncionesMemory().Datos_Moneda_Mem(in_.sUnidadMonetaria, sTipo_Moneda, sDescripcion_Moneda,
                                              sUnidad_Conversion);
        unitIsIndex_ = sTipo_Moneda == QLatin1String("I");
        // A missing formula leaves its message; the cases that need the formulas load them again.
        bool loaded = false;
        DM_FuncionesMemory().carga_parametros_formulas_Mem(out_.RegDes.COD_CALC_PAR_D,
                                                           out_.RegDes.COD_CALC_TIR_D, formulaPAR_, loaded,
                                                           String_Err, Modulo_Err, formulaTIR_);
        Result = true;

        const bool N = out_.Nominales != 0;
        const bool r = out_.TasaCalculo != 0;
        const bool VMC = out_.ValorInvertidoMC != 0;
        if (N && r && VMC) {
            everythingGiven();
        } else if (N && (r || in_.Fuerza_Tasa_Cero == kSI)) {
            rateGiven();
        } else if (N && out_.PorcentajePar != 0) {
            percentageGiven();
        } else if (N && VMC) {
            amountGiven();
        } else if (!N && VMC && r) {
            nominalSought();
        } else if (N && out_.Precio_Sucio != 0) {
            priceGiven(QStringLiteral("OMD_P_DIRT"));
        } else if (N && out_.Precio_Limpio != 0) {
            priceGiven(QStringLiteral("OMD_P_CLEA"));
        } else if (N) {
            onlyNominal();
        } else {
            // Nothing to derive from: the entry values as asked.
            in_.Re_Llamado = QStringLiteral("NO");
        }
    }

  private:
    TRegistro_Valoriza_In& in_;
    TRegistro_Valoriza_Out& out_;
    QString& Modulo_Err;
    QString& String_Err;
    bool& Result;
    bool unitIsIndex_ = false;
    TRegFormulaPAR formulaPAR_;
    TRegFormulaTIR formulaTIR_;

    bool fail(const QString& message) {
        Modulo_Err = kTitle;
        String_Err = message;
        Result = false;
        return false;
    }

    Kept keep() const {
        return {out_.ValorInvertidoMC, out_.ValorInvertidoUM, out_.Valor_Par_UM, out_.Valor_Par_MC,
                out_.PorcentajePar};
    }
    void putBackValues(const Kept& k) {
        out_.ValorInvertidoMC = k.VMC;
        out_.ValorInvertidoUM = k.VUM;
    }
    void putBackAll(const Kept& k) {
        putBackValues(k);
        out_.Valor_Par_UM = k.VPUM;
        out_.Valor_Par_MC = k.VPMC;
        out_.PorcentajePar = k.PorcentajePar;
    }

    bool value(const QString& kind) {
        in_.Valoriza_Par_Pte = kind;
        Valoriza_General::Valoriza_Registro(in_, out_, Modulo_Err, String_Err, Result);
        return Result;
    }
    bool value(const QString& kind, const QString& process) {
        in_.Proceso_Valuacion = process;
        return value(kind);
    }
    bool prices(const QString& kind) {
        Valoriza_General::Calcula_Precio_Sucio_Limpio(kind, QString(), QString(), in_, out_, Modulo_Err,
                                                      String_Err, Result);
        return Result;
    }

    bool percentage(bool namingTicker) {
        if (out_.Valor_Par_UM == 0) {
            return fail(namingTicker ? QStringLiteral("Valor Par UM en Cero. Nemotécnico ") + in_.Nemotecnico
                                     : QStringLiteral("Valor Par UM en Cero"));
        }
        out_.PorcentajePar = DM_Comun().Redondeo(2, out_.ValorInvertidoUM / out_.Valor_Par_UM * 100);
        return true;
    }

    bool convert(const QString& from, const QString& to, double amount, double& result) {
        DM_Leer_Valor_Cambio().conversion_unidad_mon(from, to, kBancoCentral, in_.dFechaCalculo, amount,
                                                     result, Modulo_Err, String_Err, Result);
        return Result;
    }

    // Whether the rate process has a method of its own for the position (always the database).
    bool rateMethodExists() {
        in_.Proceso_Valuacion = kRateProcess;
        valuation_entry::ValuationMethod m;
        bool found = false;
        DM_ComunInversiones().Busca_Valuacion(in_, m.sTipo_Valuac, m.sFormula_Pte, m.fBase_Precio, m.sMon_Ind,
                                              m.sOrigen, found);
        return found;
    }
    // The value at the rate: by the rate process's method when there is one, else by the formulas.
    bool valueAtRate() {
        if (rateMethodExists()) {
            return value(QStringLiteral("VAL")) && value(QStringLiteral("PAR"));
        }
        return value(QStringLiteral("AMBOS"));
    }

    bool formulasLoad() {
        QString title;
        QString message;
        bool loaded = false;
        DM_FuncionesMemory().carga_parametros_formulas_Mem(out_.RegDes.COD_CALC_PAR_D,
                                                           out_.RegDes.COD_CALC_TIR_D, formulaPAR_, loaded,
                                                           message, title, formulaTIR_);
        return loaded;
    }
    bool isRecognitionBond() const { return in_.Tipo_Instrumento == QLatin1String("B"); }
    // Without formulas a recognition bond takes its own rate; true when that ended the case.
    bool recognitionBondWithoutFormulas() {
        if (formulasLoad() || !isRecognitionBond()) {
            return false;
        }
        recognitionBondRate();
        return true;
    }

    // The par value beside the value held, which stays, and its percentage of par; k is what the
    // case puts back at its end. False on failure.
    bool parOfTheValue(Kept& k) {
        k = keep();
        if (!value(QStringLiteral("PAR"))) {
            return false;
        }
        putBackValues(k);
        in_.Tabla_Desarr_Cargada = kSI;
        if (!percentage(false)) {
            return false;
        }
        k = keep();
        return true;
    }
    // A recognition bond has its own rate from its invested amount.
    void recognitionBondRate() {
        out_.ValorInvertidoUM = out_.ValorInvertidoMC;
        Valoriza_General::ValorizaBonoReco(in_.Nemotecnico, in_.dFechaCalculo, QStringLiteral("TIR"),
                                           out_.Nominales, out_.TasaCalculo, out_.PorcentajePar,
                                           out_.ValorInvertidoUM, out_.Valor_Par_UM, out_.Valor_Par_MC,
                                           out_.fValor_Final_UM, Modulo_Err, String_Err, Result);
    }

    // A: the par value and percentage of a position whose value and rate are known.
    void everythingGiven() {
        const Kept k = keep();
        if (!value(QStringLiteral("PAR"))) {
            return;
        }
        putBackValues(k);
        if (percentage(true)) {
            prices(QStringLiteral("AMBOS"));
        }
    }

    // B: the value at the given rate.
    void rateGiven() {
        if (!valueAtRate() || !percentage(true)) {
            return;
        }
        auto& memory = DM_FuncionesMemory();
        if (!unitIsIndex_) {
            out_.ValorInvertidoUM =
                memory.Redondeo_moneda_Mem(in_.sUnidadMonetaria, in_.dFechaCalculo, out_.ValorInvertidoUM);
        }
        out_.ValorInvertidoMC =
            memory.Redondeo_moneda_Mem(in_.sMoneda_Conversion, in_.dFechaCalculo, out_.ValorInvertidoMC);
        prices(QStringLiteral("AMBOS"));
    }

    // C: the value at the given percentage of par, then its rate.
    void percentageGiven() {
        const double N = out_.Nominales;
        if (formulaTIR_.Cod_Utiliza_Precio == QLatin1String("PRECIO") &&
            in_.dFechaOperacion == in_.dFechaCalculo) {
            // Bought today at a given price: that price is the value.
            out_.Valor_Par_UM = N;
            out_.ValorInvertidoUM = N * out_.PorcentajePar;
            out_.Valor_Par_MC = out_.ValorInvertidoUM;
            out_.ValorInvertidoMC = out_.ValorInvertidoUM;
            return;
        }
        const double percentageOfPar = DM_Comun().Redondeo(2, out_.PorcentajePar);
        out_.PorcentajePar = percentageOfPar;
        if (!value(QStringLiteral("PAR"))) {
            return;
        }
        const double VPUM = out_.Valor_Par_UM;
        in_.Tabla_Desarr_Cargada = kSI;

        if (out_.RegDes.BASE_CONVERSION == 0) {
            fail(QStringLiteral("Base de Conversión en Cero. Nemotécnico ") + in_.Nemotecnico);
            return;
        }
        out_.ValorInvertidoUM = VPUM * percentageOfPar / out_.RegDes.BASE_CONVERSION;
        if (!unitIsIndex_) {
            out_.ValorInvertidoUM = valuation_entry::roundByCurrency(
                in_.sUnidadMonetaria, out_.ValorInvertidoUM, in_.dFechaCalculo);
        }
        if (!convert(in_.sUnidadMonetaria, in_.sMoneda_Conversion, out_.ValorInvertidoUM,
                     out_.ValorInvertidoMC)) {
            return;
        }
        out_.ValorInvertidoMC = valuation_entry::roundByCurrency(in_.sMoneda_Conversion,
                                                                 out_.ValorInvertidoMC, in_.dFechaCalculo);
        const Kept k = keep();

        if (!formulasLoad()) {
            if (isRecognitionBond()) {
                recognitionBondRate();
                return;
            }
            if (in_.sInstrumento.trimmed() == QLatin1String("CORA")) {
                valuation_entry::EntryCall call(in_, out_, Modulo_Err, String_Err, Result);
                if (valuation_entry::coraValue(call)) {
                    out_.Valor_Par_MC = out_.Valor_Par_UM;
                    out_.ValorInvertidoUM = out_.ValorInvertidoMC;
                }
                return;
            }
        }
        if (!value(QStringLiteral("TIR_VALUACION"), kRateProcess) || !prices(QStringLiteral("AMBOS"))) {
            return;
        }
        putBackValues(k);
        out_.Valor_Par_UM = k.VPUM;
    }

    // D: the rate of the given amount.
    void amountGiven() {
        if (!convert(in_.sMoneda_Conversion, in_.sUnidadMonetaria, out_.ValorInvertidoMC,
                     out_.ValorInvertidoUM)) {
            return;
        }
        Kept k;
        if (!parOfTheValue(k) || recognitionBondWithoutFormulas()) {
            return;
        }
        if (!value(QStringLiteral("TIR_VALUACION"), kRateProcess) || !prices(QStringLiteral("AMBOS"))) {
            return;
        }
        putBackAll(k);
    }

    // E: the nominal amount whose value is the given amount, by the value of 100 nominal.
    void nominalSought() {
        if (out_.ValorInvertidoUM == 0 && !convert(in_.sMoneda_Conversion, in_.sUnidadMonetaria,
                                                   out_.ValorInvertidoMC, out_.ValorInvertidoUM)) {
            return;
        }
        const Kept target = keep();
        out_.Nominales = 100;
        if (!valueAtRate() || !percentage(true)) {
            return;
        }
        if (out_.ValorInvertidoUM == 0) {
            fail(QStringLiteral("Valor UM en Cero. Nemotécnico ") + in_.Nemotecnico);
            return;
        }
        out_.Nominales = target.VUM / out_.ValorInvertidoUM * 100;
        // The prices of the nominal found are those of the target value.
        putBackValues(target);
        prices(QStringLiteral("AMBOS"));
    }

    // F and G: the value at the given dirty (clean) price, its rate and the other price.
    void priceGiven(const QString& priceProcess) {
        const bool dirtyGiven = priceProcess == QLatin1String("OMD_P_DIRT");
        if (!value(QStringLiteral("VAL"), priceProcess)) {
            return;
        }
        Kept k;
        if (!parOfTheValue(k)) {
            return;
        }
        out_.ValorInvertidoUM =
            DM_Comun().redondeo_moneda(in_.sUnidadMonetaria, out_.ValorInvertidoUM, in_.dFechaCalculo);
        if (recognitionBondWithoutFormulas()) {
            return;
        }
        if (!value(QStringLiteral("TIR_VALUACION"), kRateProcess)) {
            return;
        }
        if (dirtyGiven) {
            if (prices(QStringLiteral("LIMPIO"))) {
                putBackAll(k);
            }
        } else {
            putBackAll(k);
            prices(QStringLiteral("SUCIO"));
        }
    }

    // H: only formulas at a zero rate or accumulating have a value and rate to derive.
    void onlyNominal() {
        const bool derivable = formulaTIR_.Cod_Utiliza_tasa == QLatin1String("TASA_CERO") ||
                               formulaTIR_.Valoriza_Acumulado == QLatin1String("S");
        if (isRecognitionBond() || in_.sInstrumento.trimmed() == QLatin1String("CORA") || !derivable) {
            Result = true;
            return;
        }
        if (!value(QStringLiteral("PTE"))) {
            return;
        }
        const Kept k = keep();
        in_.Tabla_Desarr_Cargada = kSI;
        if (!value(QStringLiteral("PAR"))) {
            return;
        }
        out_.ValorInvertidoUM = k.VUM;
        if (!percentage(true) || !value(QStringLiteral("TIR_VALUACION"), kRateProcess)) {
            return;
        }
        putBackValues(k);
        out_.ValorInvertidoUM =
            valuation_entry::roundByCurrency(in_.sUnidadMonetaria, out_.ValorInvertidoUM, in_.dFechaCalculo);
        out_.ValorInvertidoMC = valuation_entry::roundByCurrency(in_.sMoneda_Conversion,
                                                                 out_.ValorInvertidoMC, in_.dFechaCalculo);
        prices(QStringLiteral("AMBOS"));
    }
};

}  // namespace

namespace Valoriza_General {

void Valorizacion(TRegistro_Valoriza_In& Reg_Val_In, TRegistro_Valoriza_Out& Reg_Val_Out, QString& Modulo_Err,
                  QString& String_Err, bool& Result) {
    Derivation(Reg_Val_In, Reg_Val_Out, Modulo_Err, String_Err, Result).run();
}

}  // namespace Valoriza_General
