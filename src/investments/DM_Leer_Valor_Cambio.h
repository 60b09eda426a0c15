#pragma once

class TDM_Leer_Valor_Cambio {};

TDM_Leer_Valor_Cambio& DM_Leer_Valor_Cambio();
