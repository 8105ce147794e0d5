/*
 * Sets values for the whole process and reads them back: the current object with its fallback from
 * the environment, and the host timer period. The results depend on call order, so the object test
 * puts the empty object back and unsets DATA before it ends.
 */
#include "host/system/current_object.h"
#include "host/system/environment.h"
#include "host/system/timer.h"

#include <gtest/gtest.h>

TEST(Current_Object, DefaultsAndSetValues)
{
    EXPECT_EQ(CurOb_Application_Number(), 164);
    EXPECT_EQ(CurOb_Basicname(), nullptr);

    NVOSetEnv("DATA", "/opt/stirnplatte/data", 1);
    // Without a private path in the object, DATA supplies it; the object's own path wins below
    // although DATA is still set.
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/stirnplatte/data");

    CURRENT_OBJECT object;
    object.Basic_Name = "Halle 3";
    object.Private_Data_Path = "/srv/daten mit blank";
    Set_Current_Object(object);
    EXPECT_STREQ(CurOb_Basicname(), "Halle 3");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/daten mit blank");
    EXPECT_EQ(CurOb_Versionstring(), nullptr);
    Set_Current_Object(CURRENT_OBJECT{});
    NVOUnsetEnv("DATA");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
}

TEST(Timer, SetAnswersThePreviousPeriod)
{
    EXPECT_EQ(NVOSetTimer(1), 0);
    EXPECT_EQ(Get_Host_Timer_Period(), 1);
    // The -5 is held as 0, as the next call's answer shows.
    EXPECT_EQ(NVOSetTimer(-5), 1);
    EXPECT_EQ(NVOSetTimer(0), 0);
}
