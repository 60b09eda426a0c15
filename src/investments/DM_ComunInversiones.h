#pragma once
// The investment routines module: calendar and rate primitives, descriptors, base rates, date
// treatments, classifications, run selections, equivalences and the other questions about
// instruments and positions. Its routines are grouped by area in the classes it is assembled from.

#include "investments/comun/AccountTextRoutines.h"
#include "investments/comun/BaseRateRoutines.h"
#include "investments/comun/ClassificationRoutines.h"
#include "investments/comun/DateTreatmentRoutines.h"
#include "investments/comun/DayCountRoutines.h"
#include "investments/comun/DescriptorRoutines.h"
#include "investments/comun/EquivalenceRoutines.h"
#include "investments/comun/ExclusionListRoutines.h"
#include "investments/comun/FloatingRateRoutines.h"
#include "investments/comun/FlowReuseRoutines.h"
#include "investments/comun/IdentityRoutines.h"
#include "investments/comun/InstrumentTaxRoutines.h"
#include "investments/comun/IssuerFactRoutines.h"
#include "investments/comun/MarketRateRoutines.h"
#include "investments/comun/MaturityDateRoutines.h"
#include "investments/comun/MonthBucketRoutines.h"
#include "investments/comun/PositionFactRoutines.h"
#include "investments/comun/PositionRateRoutines.h"
#include "investments/comun/RecognitionBondRoutines.h"
#include "investments/comun/RunSelectionRoutines.h"
#include "investments/comun/SoldAmountRoutines.h"
#include "investments/comun/ValuationMethodRoutines.h"
#include "investments/comun/VariableBaseRateRoutines.h"

class TdmComunInversiones : public DayCountRoutines,
                            public DescriptorRoutines,
                            public BaseRateRoutines,
                            public DateTreatmentRoutines,
                            public MaturityDateRoutines,
                            public ValuationMethodRoutines,
                            public FlowReuseRoutines,
                            public InstrumentTaxRoutines,
                            public FloatingRateRoutines,
                            public VariableBaseRateRoutines,
                            public RecognitionBondRoutines,
                            public ClassificationRoutines,
                            public RunSelectionRoutines,
                            public IdentityRoutines,
                            public EquivalenceRoutines,
                            public IssuerFactRoutines,
                            public AccountTextRoutines,
                            public MonthBucketRoutines,
                            public MarketRateRoutines,
                            public PositionRateRoutines,
                            public PositionFactRoutines,
                            public ExclusionListRoutines,
                            public SoldAmountRoutines {
  public:
    TdmComunInversiones() = default;
};

TdmComunInversiones& DM_ComunInversiones();
