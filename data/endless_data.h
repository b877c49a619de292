#pragma once
// The endless run and its lasting progress in the persistent store: the six run values
// by message type, the layer the run began at, the study points and the science levels.
// Every get reads the store afresh and every set writes through; fields mirror the last
// value read or written.
#include <string>

#include "engine/singleton.h"

class EndlessData : public engine::Singleton<EndlessData> {
 public:
  static constexpr int kScienceItems = 4;
  // Layers are played on the campaign's maps of these numbers.
  static constexpr int kFirstMap = 5;
  static constexpr int kLastMap = 69;

  int endlesslevel = 0;
  int endlessenergy = 0;
  int endlessmaxlevel = 0;
  int nowendlessmapnum = 0;
  int basetroops = 0;
  int baserisespeed = 250;
  const int levellimit = 50;  // the highest level of a science item

  // Type 1 layer, 2 energy, 3 deepest layer (only ever raised), 4 map number, 5 base
  // troops, 6 base growth in hundredths. Other types read 0 and are not written.
  int GetEndlessmessage(int messagetype);
  void SetEndlessmessage(int messagetype, int value);

  int GetStartLayer();
  void SetStartLayer(int value);
  int GetStudyPoint();
  void SetStudyPoint(int value);
  // A signed amount; the total saturates at the 32-bit range.
  void AddStudyPoint(int num);
  // Items 1 to 4; levels 0 to levellimit.
  int GetNowScienceLevel(int sciencenum);
  void SetNowScienceLevel(int sciencenum, int num);
  int GetLimit() const { return levellimit; }

  // Study points a settlement at layer `levelnum` pays.
  int GetLevelStudyPoint(int levelnum);
  static std::string GetScienceName(int num);
  // 1: study points to reach level `levelnum`; 2: item 1's value, 3 and 4: items 2 and
  // 3, 5: item 4's, all in hundredths of a per cent; other types 0.
  static int GetNowScienceMessage(int outtype, int levelnum);
};
