#pragma once
// The reference-data caches of the supervisor files: issuers' credentials, prohibitions by issuer
// and ticker and by operation item. They belong to the reference-data module.

#include <QString>
#include <vector>

#include "core/DateTime.h"

class B1ReferenceCaches {
  public:
    // Every (Codigo_Identidad, Credencial) of YQ_SYS_IDENTIDAD, both trimmed.
    void Carga_Identidad_Credencial_Mem();
    // The identity's credential; empty when the identity is not loaded.
    void Busca_Identidad_Credencial_Mem(const QString& sCodigo_Identidad, QString& sCredencial) const;

    // The prohibitions of YQ_FIN_PROHIBICION_EMI in force at the date's day.
    void Carga_Prohibicion_Emisor_Nemotecnico(TDateTime dFecha);
    // A prohibition of both the issuer and the ticker, else of the issuer (when given), else of the
    // ticker (when given).
    bool Busca_Prohibicion_Emisor_Nemotecnico_Mem(const QString& sEmisor, const QString& sNemotecnico) const;

    // The pledged operation items of YQ_TRA_PROHIBICION_OMD in force at the date's day.
    void Carga_Prohibicion_Folios(TDateTime dFecha);
    // Folios compare as numbers, so "000123" finds 123.
    bool Busca_Prohibicion_Folios_Mem(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                                      const QString& sFolio, double fItem_Omd) const;

    // The tickers of the equity master YQ_FIN_NEM_RVARI, trimmed, each once.
    void Carga_Nemotecnicos_RVari_Mem();
    bool Existe_Nemotecnico_RVari_Mem(const QString& sNemotecnico) const;

    void forgetB1ReferenceCaches();

  private:
    struct Credencial {
        QString identidad;
        QString credencial;
    };
    struct ProhibicionEmisor {
        QString emisor;
        QString nemotecnico;
    };
    struct ProhibicionFolio {
        QString empresa;
        QString cartera;
        QString transaccion;
        QString folio;  // canonical: the number's text when the folio is a number
        double item = 0;
    };
    std::vector<Credencial> credenciales_;
    std::vector<ProhibicionEmisor> prohibicionesEmisor_;
    std::vector<ProhibicionFolio> prohibicionesFolio_;
    std::vector<QString> nemotecnicosRVari_;  // sorted
};
