-- The user's company and the demo user. Credentials are tax numbers with their check character.
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('CORDILLERA', 'J', 'Compañía de Seguros de Vida Cordillera S.A.', 'Cordillera Vida', NULL, '96812370-K');
INSERT INTO YQ_SYS_IDENTIDAD (Codigo_Identidad, Juridico_Natural, Razon_Social_Pat, Nombre_Fanta_Mat, Nombres, Credencial)
VALUES ('JPEREZ', 'N', 'Pérez', 'Soto', 'Juan Andrés', '12345678-5');

INSERT INTO YQ_SYS_ID_DIR (Codigo_Identidad, Item_Dir, Descripcion, Codigo_Geo, Fecha_Desde, Fecha_Hasta)
VALUES ('CORDILLERA', 1, 'Av. Apoquindo 3500, piso 12', '13114', '2000-01-01', NULL);
