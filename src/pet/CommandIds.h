#pragma once
// The command ids the main window's buttons send. They live with the pet
// because a care action names its grade-up notice by its button's id.
#include <cstdint>

enum CommandId : std::int32_t {
  kCommandCharm = 201,
  kCommandDrink = 202,
  kCommandPraise = 205,
  kCommandStudy = 207,
  kCommandTrain = 208,
  kCommandStatus = 300,
  kCommandSave = 301,
  kCommandStartOver = 302,
  kCommandCollection = 303,
  kCommandExit = 400,
  kCommandMinimise = 401,
  kCommandStayOnTop = 402,
  kCommandMainCaption = 500,  // names the main caption strip's hint only
};
