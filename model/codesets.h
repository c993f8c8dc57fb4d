#pragma once
// The code sets of the model: the values its integer members take. Apart from the model itself
// so that a routine that needs only the codes (the cap reaction, on worker threads) does not
// see the global model.

enum PILEHEADCONNECTION { PINNED = 0, RIGID = 1, PARTIALLYRESTRAINED = 2 };
enum SOILCLASS { SOILNULL = 1, COHESIVESOIL = 2, GRANULARSOIL = 3, ROCK = 4 };
enum INSTALLATIONTYPE { DRIVENPILE = 1, BOREDPILE = 2 };
enum GROUPFACTOROPTION { IGNOREGROUPEFFECTS = 1, USERPMULTIPLIERS = 2, GENERATEDPMULTIPLIERS = 3 };
