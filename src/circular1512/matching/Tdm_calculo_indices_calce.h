#pragma once
// The matching calculation of a closing date: the eligible projected flows, converted into one
// currency and cut into the ten tranches of a bracket set, give the assets per tranche (and per
// portfolio and instrument); with the liabilities the user keeps per tranche they give the
// indices CAK and CPK. The detail step runs first: it also fills the work table the summary reads.
// Both steps raise core::DbError; calculaIndicesDeCalce runs them as one all-or-nothing run.

#include <QString>

#include "core/DateTime.h"
#include "records/ValuationRecords.h"

namespace core {
class Progress;
}

class Tdm_calculo_indices_calce {
  public:
    // 'progress' shows the gauge and the status text and is polled for a cancel between tranches.
    explicit Tdm_calculo_indices_calce(core::Progress& progress);

    void Calculo_de_Indices_de_Calce_Det(const TParametros& Reg_Parametros, const QString& sCod_Tramifica,
                                         const QString& sInstrumento, const QString& sMoneda);
    // fSumatoria: the converted assets of the ten tranches. sInstrumento acts through the detail step.
    void Calculo_de_Indices_de_Calce(const TParametros& Reg_Parametros, const QString& sCod_Tramifica,
                                     const QString& sInstrumento, const QString& sMoneda, const QString& sGrupo,
                                     double& fSumatoria);

    bool bCancelado = false;     // the user asked to stop: the step ended early
    bool bTramosInvalidos = false;  // the bracket set does not have ten brackets (message shown)

  private:
    bool sigue();
    void estado(const QString& texto);
    QString transcurrido() const;

    core::Progress& progress_;
    TDateTime dHora_Inicio = 0;
};

namespace circular1512 {

struct MatchingRunInputs {
    TParametros Reg_Parametros;
    QString sCod_Tramifica = QStringLiteral("TRAMOSSVS");
    QString sInstrumento;
    QString sMoneda;
    QString sGrupo;
};

struct MatchingRunOutcome {
    enum class Fin { Terminado, Cancelado, Fallido };
    Fin fin = Fin::Fallido;
    double fSumatoria = 0;
};

// Both steps in one transaction: a database error (shown) or a cancel leaves every table as before.
MatchingRunOutcome calculaIndicesDeCalce(const MatchingRunInputs& inputs, core::Progress& progress);

}  // namespace circular1512
