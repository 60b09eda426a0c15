#pragma once
// "Definición de Tramos para Calce Por Fechas": date bracket sets, a start date per bracket.

#include "circular1512/brackets/BracketSets.h"
#include "circular1512/forms/BracketMaintainer.h"

class TFrmDefTramosFechas : public circular1512::BracketMaintainer {
    Q_OBJECT
  public:
    explicit TFrmDefTramosFechas(QWidget* parent = nullptr);

    void insertBracket() override;
    void modifyBracket() override;
    void deleteBracket() override;

  protected:
    void reloadBrackets() override;

  private:
    circular1512::DateBracketSets sets_;
    QList<circular1512::DateBracket> brackets_;
};
