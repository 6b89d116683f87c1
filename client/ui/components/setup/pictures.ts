import { buffData, targetFunctionData } from "../../meta";
import { remotePicture } from "../../settings";

export function buffPictureOf(name: string): string {
  return remotePicture(buffData[name]?.badge ?? "");
}

export function targetFunctionPicture(name: string): string {
  return remotePicture(targetFunctionData[name]?.badge ?? "");
}
