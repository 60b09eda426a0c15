#pragma once
// The regulator's valuation method of a holding (YQ_SUP_VALUAC), loaded once for a date and
// searched per holding from the most specific key down to blanks.

#include <QString>
#include <vector>

#include "core/DateTime.h"

class SupervisorValuationCaches {
  public:
    // Rows in force at the date, the latest start first; texts trimmed, NULL as blank.
    void Carga_Metodos_Valuacion_Super_Mem(TDateTime dFecha);
    // Process, company, portfolio and country each count as given when some loaded row holds that
    // value and as blank otherwise. Issuer, instrument, series and motive are then tried from the
    // full key down to all blanks (series tries only for a non-empty series); the first row of the
    // first try that matches gives VALORIZACION. None: the valuation is empty.
    void Busca_Valor_Super_Mem(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                               const QString& sPais, const QString& sEmisor, const QString& sInstrumento,
                               const QString& sSerie, const QString& sMotivo, QString& sValorizacion) const;

  private:
    struct Metodo {
        QString proceso, empresa, cartera, pais, emisor, instrumento, serie, motivo, valorizacion;
    };

  public:
    // Busca_Valor_Super_Mem for the holdings of one process, company, portfolio and country: the
    // rows these four admit are picked once, and each holding tries only them. Valid until the
    // next load.
    class PreparedSearch {
      public:
        QString method(const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                       const QString& sMotivo) const;

      private:
        friend class SupervisorValuationCaches;
        std::vector<Metodo> filas_;
    };
    PreparedSearch prepareSearch(const QString& sProceso, const QString& sEmpresa, const QString& sCartera,
                                 const QString& sPais) const;

  private:
    std::vector<Metodo> metodos_;
};

// Owned by the module registry, like every data module.
SupervisorValuationCaches& DM_SupervisorValuationCaches();
